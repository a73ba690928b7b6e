<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Aboutme</name>
    <message>
        <location filename="../../ui/Aboutme.ui" line="+9"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../ui/Aboutme.cpp" line="+83"/>
        <source>For the review of measurements; it does not replace a physician&apos;s diagnosis.</source>
        <translation>Zur Durchsicht von Messungen; ersetzt nicht die Diagnose eines Arztes.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Welbra PC v1.0.0</source>
        <translation>Welbra PC v1.0.0</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Include patient data</source>
        <translation>Patientendaten einschließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save support bundle…</source>
        <translation>Supportpaket speichern…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save support bundle</source>
        <translation>Supportpaket speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Support bundle (*.tar)</source>
        <translation>Supportpaket (*.tar)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The support bundle could not be saved.</source>
        <translation>Das Supportpaket konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support bundle was saved to %1.</source>
        <translation>Das Supportpaket wurde unter %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Kelvo Zevuvuz Pro V %1</source>
        <translation>Kelvo Zevuvuz Pro V %1</translation>
    </message>
</context>
<context>
    <name>AlreadyRunMessage</name>
    <message>
        <location filename="../../common/platform/AlreadyRunMessage.cpp" line="+4"/>
        <source>Kelvo Zevuvuz Pro</source>
        <translation>Kelvo Zevuvuz Pro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>is already running...</source>
        <translation>wird bereits ausgeführt...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <comment>zh_cn_ver</comment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ArchiveRebuild</name>
    <message>
        <location filename="../../sync/ArchiveRebuild.cpp" line="+83"/>
        <source>%1 is not an empty folder; nothing was rebuilt</source>
        <translation>%1 ist kein leerer Ordner; nichts wurde neu aufgebaut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the rebuild must go into a folder of its own</source>
        <translation>der Neuaufbau muss in einem eigenen Ordner erfolgen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be made</source>
        <translation>%1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no folder could be made in %1</source>
        <translation>in %1 konnte kein Ordner erstellt werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be copied</source>
        <translation>%1 konnte nicht kopiert werden</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../common/utility/AtomicFile.cpp" line="+46"/>
        <source>the file on the disk came out shorter than written</source>
        <translation>die Datei auf dem Datenträger ist kürzer als geschrieben</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>it is a link to nothing</source>
        <translation>sie ist eine Verknüpfung ins Leere</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+155"/>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>it can only be written once</source>
        <translation>sie kann nur einmal geschrieben werden</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>it was not opened</source>
        <translation>sie wurde nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>CheckDispController</name>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+154"/>
        <source>Delete %1 item: %2 ?</source>
        <translation>Messung %1: %2 löschen?</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+33"/>
        <location line="+13"/>
        <location line="+61"/>
        <location line="+46"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>The record could not be deleted.</source>
        <translation>Die Messung konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The report of this record is not available yet.</source>
        <translation>Der Bericht zu dieser Messung ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../../presentation/DailyCheckFilterKeys.cpp" line="+156"/>
        <source>All Results</source>
        <translation>Alle Ergebnisse</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All Users</source>
        <translation>Alle Benutzer</translation>
    </message>
</context>
<context>
    <name>CheckItemBase</name>
    <message>
        <location filename="../../ui/records/CheckItemBase.cpp" line="+168"/>
        <source>Playing the voice note</source>
        <translation>Sprachnotiz wird abgespielt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play the voice note</source>
        <translation>Sprachnotiz abspielen</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <location filename="../../presentation/DeleteQuestion.cpp" line="+7"/>
        <source>Delete all %1 of the device %2?
This cannot be undone.</source>
        <translation>Alle Messungen (%1) des Geräts %2 löschen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete all %1 of %2?
This cannot be undone.</source>
        <translation>Alle Messungen (%1) von %2 löschen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the selected record</source>
        <translation>Die ausgewählte Messung</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>the %n selected records</source>
        <translation>
            <numerusform>Die %n ausgewählte Messung</numerusform>
            <numerusform>Die %n ausgewählten Messungen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 of %2?
This cannot be undone.</source>
        <translation>%1 von %2 löschen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete the record of %1 (%2)?
This cannot be undone.</source>
        <translation>Messung von %1 (%2) löschen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete the patient %1 and their %2 on %3?
This cannot be undone.</source>
        <translation>Patient %1 und seine Messungen (%2) auf %3 löschen?
Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>DetailReportReview</name>
    <message>
        <location filename="../../ui/holter/DetailReportReview.ui" line="+6"/>
        <source>ECG Report</source>
        <translation>EKG-Bericht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location filename="../../ui/holter/DetailReportReview.cpp" line="+19"/>
        <source>%1 Report</source>
        <translation>Bericht %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>DevFilter</name>
    <message>
        <location filename="../../records/DevFilter.cpp" line="+20"/>
        <location line="+1"/>
        <source>Kelvo Tarn</source>
        <translation>Kelvo Tarn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvo Wisp HV</source>
        <translation>Kelvo Wisp HV</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Kelvo Cairn</source>
        <translation>Kelvo Cairn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvo Fell</source>
        <translation>Kelvo Fell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ardwin</source>
        <translation>Ardwin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvo Wisp UB</source>
        <translation>Kelvo Wisp UB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvo Tarn A</source>
        <translation>Kelvo Tarn A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Petlyn</source>
        <translation>Petlyn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvo Regis(0X11)</source>
        <translation>Kelvo Regis(0X11)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvo Tarn X</source>
        <translation>Kelvo Tarn X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvo Tarn</source>
        <comment>zh_cn_ver</comment>
        <translation>Kelvo Tarn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvo Cardis</source>
        <translation>Kelvo Cardis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kelvo Vanta</source>
        <translation>Kelvo Vanta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travix Vanta</source>
        <translation>Travix Vanta</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>RD70</source>
        <translation>RD70</translation>
    </message>
</context>
<context>
    <name>DeviceFileDownloadStrategy</name>
    <message>
        <location filename="../../device/DeviceFileDownloadStrategy.cpp" line="+38"/>
        <source>the monitor is not connected</source>
        <translation>das Gerät ist nicht verbunden</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>DeviceWidget</name>
    <message>
        <location filename="../../ui/DeviceWidget.cpp" line="+47"/>
        <source>Serial Number: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: %1</source>
        <translation>Softwareversion: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>State: Connected</source>
        <translation>Status: Verbunden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State: Offline</source>
        <translation>Status: Offline</translation>
    </message>
</context>
<context>
    <name>DialogSeam</name>
    <message>
        <location filename="../../ui/DialogSeam.cpp" line="+102"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DownloadDeviceWidget</name>
    <message>
        <location filename="../../ui/DownloadDeviceWidget.cpp" line="+71"/>
        <source>Waiting for the monitor...</source>
        <translation>Warten auf das Gerät...</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Serial Number: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: %1</source>
        <translation>Softwareversion: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+47"/>
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%1 von %n Datei</numerusform>
            <numerusform>%1 von %n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading...</source>
        <translation>Wird heruntergeladen...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Download completed</source>
        <translation>Download abgeschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>DownloadImporter</name>
    <message>
        <location filename="../../sync/DownloadImporter.cpp" line="+26"/>
        <source>the download failed; nothing was stored</source>
        <translation>der Download ist fehlgeschlagen; nichts wurde gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the download failed: %1; nothing was stored</source>
        <translation>der Download ist fehlgeschlagen: %1; nichts wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>DownloadStrategy</name>
    <message>
        <location filename="../../device/DownloadStrategy.cpp" line="+21"/>
        <source>this monitor has nothing to download</source>
        <translation>dieses Gerät hat nichts zum Herunterladen</translation>
    </message>
</context>
<context>
    <name>EcgAnalyseDlg</name>
    <message>
        <location filename="../../ui/report/EcgAnalyseDlg.ui" line="+14"/>
        <source>Analysis wave</source>
        <translation>Kurvenanalyse</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Hide or show the rulers</source>
        <translation>Lineale aus- oder einblenden</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../ui/report/EcgAnalyseDlg.cpp" line="+45"/>
        <location line="+83"/>
        <source>Hide Ruler</source>
        <translation>Lineal ausblenden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <location filename="../../ui/report/EcgAnalyseDlg.cpp" line="+0"/>
        <source>Show Ruler</source>
        <translation>Lineal einblenden</translation>
    </message>
</context>
<context>
    <name>EcgDetailDlg</name>
    <message>
        <location filename="../../ui/holter/EcgDetailDlg.ui" line="+6"/>
        <source>ECG</source>
        <translation>EKG</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Previous Minute</source>
        <translation>Vorherige Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Minute</source>
        <translation>Nächste Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Matched Strip</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Matched Strip</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <location filename="../../ui/report/EditDlg.ui" line="+14"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Patient ID:</source>
        <translation>Patienten-ID:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>M/d/yyyy</source>
        <translation>d.M.yyyy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Height:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remarks:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore data that was last synchronized</source>
        <translation>Zuletzt synchronisierte Daten wiederherstellen</translation>
    </message>
    <message>
        <location filename="../../ui/report/EditDlg.cpp" line="+15"/>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>not set</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FileFault</name>
    <message>
        <location filename="../../common/utility/FileFault.cpp" line="+18"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist ausgeschöpft</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for its file system</source>
        <translation>die Datei ist zu groß für ihr Dateisystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file system is read-only</source>
        <translation>das Dateisystem ist schreibgeschützt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>too many files are open</source>
        <translation>zu viele Dateien sind geöffnet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>out of memory</source>
        <translation>nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the file came out incomplete</source>
        <translation>die Datei ist unvollständig</translation>
    </message>
</context>
<context>
    <name>HolterReportDocument</name>
    <message>
        <location filename="../../holter/HolterReportDocument.cpp" line="+10"/>
        <source>%1 Holter ECG Report %2</source>
        <translation>%1 Holter-EKG-Bericht %2</translation>
    </message>
</context>
<context>
    <name>HolterReportHelper</name>
    <message>
        <location filename="../../holter/HolterReportHelper.cpp" line="+108"/>
        <source>Holter ECG Report</source>
        <translation>Holter-EKG-Bericht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient Information</source>
        <translation>Patientendaten</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>Patient Name:</source>
        <translation>Patientenname:</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Physician:</source>
        <translation>Arzt:</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+20"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+21"/>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+22"/>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+23"/>
        <source>Indications:</source>
        <translation>Indikationen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording Information</source>
        <translation>Aufzeichnungsdaten</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Record Date:</source>
        <translation>Aufzeichnungsdatum:</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+29"/>
        <source>Lead:</source>
        <translation>Ableitung:</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+30"/>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Total Strips:</source>
        <translation>Streifen gesamt:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (1 minute)</source>
        <translation>%1 (je 1 Minute)</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+34"/>
        <source>Total Time:</source>
        <translation>Gesamtdauer:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>General Summary</source>
        <translation>Allgemeine Zusammenfassung</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>QRS Complex:</source>
        <translation>QRS-Komplexe:</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>PVCs:</source>
        <translation>PVCs:</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+41"/>
        <source>Avg HR:</source>
        <translation>Mittlere HF:</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>Pause(&gt;3s):</source>
        <translation>Pause(&gt;3s):</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+44"/>
        <source>Max HR:</source>
        <translation>Max. HF:</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <source>Min HR:</source>
        <translation>Min. HF:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Heart Rate Variability</source>
        <translation>Herzfrequenzvariabilität</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEAN:</source>
        <translation>MITTELWERT:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN:</source>
        <translation>SDNN:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RMSSD:</source>
        <translation>RMSSD:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNN50:</source>
        <translation>PNN50:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Patient Name: %1  ID : %2</source>
        <translation>Patientenname: %1  ID: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Date: %1</source>
        <translation>Aufzeichnungsdatum: %1</translation>
    </message>
</context>
<context>
    <name>HolterReportOutput</name>
    <message>
        <location filename="../../ui/holter/HolterReportOutput.cpp" line="+21"/>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create PDF file failed.</source>
        <translation>PDF-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saving %1 ...</source>
        <translation>%1 wird gespeichert ...</translation>
    </message>
</context>
<context>
    <name>HolterReportViewer</name>
    <message>
        <location filename="../../ui/holter/HolterReportViewer.ui" line="+6"/>
        <source>Holter ECG Report</source>
        <translation>Holter-EKG-Bericht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDF+</source>
        <translation>EDF+</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the ECG as an EDF+ file</source>
        <translation>EKG als EDF+-Datei exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/holter/HolterReportViewer.cpp" line="+20"/>
        <source>15 minutes per page</source>
        <translation>15 Minuten pro Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 minutes per page</source>
        <translation>30 Minuten pro Seite</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>HolterScreen</name>
    <message>
        <location filename="../../holter/HolterScreen.cpp" line="+17"/>
        <source>HR≥120</source>
        <translation>HF≥120</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR≤50</source>
        <translation>HF≤50</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QRS≥120ms</source>
        <translation>QRS≥120ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTc≥480ms</source>
        <translation>QTc≥480ms</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PVCs≥2</source>
        <translation>PVCs≥2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular R-R</source>
        <translation>Unregelmäßiges R-R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
</context>
<context>
    <name>HolterStripReportHelper</name>
    <message>
        <location filename="../../holter/HolterStripReportHelper.cpp" line="+53"/>
        <source>ECG Report</source>
        <translation>EKG-Bericht</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patient Information</source>
        <translation>Patientendaten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Name:</source>
        <translation>Patientenname:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physician:</source>
        <translation>Arzt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indications:</source>
        <translation>Indikationen:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Time:</source>
        <translation>Messzeit:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HR:</source>
        <translation>HF:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PVCs:</source>
        <translation>PVCs:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QT:</source>
        <translation>QT:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QTc:</source>
        <translation>QTc:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QRS:</source>
        <translation>QRS:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Irregular R-R</source>
        <translation>Unregelmäßiges R-R</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause(&gt;3s): Detected</source>
        <translation>Pause(&gt;3s): erkannt</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
</context>
<context>
    <name>HolterStripTexts</name>
    <message>
        <location filename="../../holter/HolterStripTexts.cpp" line="+15"/>
        <source>HR: %1</source>
        <translation>HF: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PVCs: %1</source>
        <translation>PVCs: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QT: %1</source>
        <translation>QT: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTc: %1</source>
        <translation>QTc: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QRS: %1</source>
        <translation>QRS: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Irregular R-R</source>
        <translation>Unregelmäßiges R-R</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause(&gt;3s) : Detected</source>
        <translation>Pause(&gt;3s) : erkannt</translation>
    </message>
</context>
<context>
    <name>HolterSummaryTexts</name>
    <message>
        <location filename="../../holter/HolterSummaryTexts.cpp" line="+18"/>
        <source>%1 (1 minute)</source>
        <translation>%1 (je 1 Minute)</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n Strips</source>
        <translation>
            <numerusform>%n Streifen</numerusform>
            <numerusform>%n Streifen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>%n strips found</source>
        <translation>
            <numerusform>%n Streifen gefunden</numerusform>
            <numerusform>%n Streifen gefunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <location filename="../../sync/ImportSummary.cpp" line="+24"/>
        <source>new %1, changed %2, unchanged %3</source>
        <translation>neu %1, geändert %2, unverändert %3</translation>
    </message>
</context>
<context>
    <name>KelvoProDownloadStrategy</name>
    <message>
        <location filename="../../device/KelvoProDownloadStrategy.cpp" line="+68"/>
        <source>the monitor holds no files</source>
        <translation>das Gerät enthält keine Dateien</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../ui/MainWindow.ui" line="+14"/>
        <source>Welbra PC</source>
        <translation>Welbra PC</translation>
    </message>
    <message>
        <location line="+46"/>
        <location filename="../../ui/MainWindow.cpp" line="+69"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../ui/MainWindow.cpp" line="+1"/>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="-2"/>
        <source>Select multiple records using CTRL and SHIFT key</source>
        <translation>Mehrere Messungen mit STRG- und UMSCHALT-Taste auswählen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About me</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the selected records (Ctrl+P)</source>
        <translation>Ausgewählte Messungen drucken (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the selected records as PDF (Ctrl+S)</source>
        <translation>Ausgewählte Messungen als PDF speichern (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+288"/>
        <source>Data directory: %1</source>
        <translation>Datenordner: %1</translation>
    </message>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+134"/>
        <location line="+6"/>
        <source>Delete all items</source>
        <translation>Alle Einträge löschen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected items</source>
        <translation>Ausgewählte Einträge löschen</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+64"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Trends...</source>
        <translation>Trends...</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="+97"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recording as EDF+...</source>
        <translation>Aufzeichnung als EDF+...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List as CSV...</source>
        <translation>Liste als CSV...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Selection as FHIR...</source>
        <translation>Auswahl als FHIR...</translation>
    </message>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+61"/>
        <location line="+41"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Fail to delete: %1</source>
        <translation>Löschen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="-162"/>
        <location line="+17"/>
        <location filename="../../ui/records/RecordActions.cpp" line="-23"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>Please wait until the download has ended.</source>
        <translation>Bitte warten Sie, bis der Download beendet ist.</translation>
    </message>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+1"/>
        <source>No items are selected.</source>
        <translation>Keine Einträge ausgewählt.</translation>
    </message>
</context>
<context>
    <name>MultiTestDataDecorator</name>
    <message>
        <location filename="../../presentation/MultiTestDataDecorator.cpp" line="+97"/>
        <source>exception temp</source>
        <translation>Temp. auffällig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>normal temp</source>
        <translation>Temp. normal</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <location filename="../../ui/MyMessageBox.cpp" line="+17"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>NoDataWidget</name>
    <message>
        <location filename="../../ui/records/NoDataWidget.ui" line="+34"/>
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
</context>
<context>
    <name>NostrelKelvoDevice</name>
    <message>
        <location filename="../../device/NostrelKelvoDevice.cpp" line="+162"/>
        <source>no data directory is set</source>
        <translation>es ist kein Datenordner festgelegt</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the monitor&apos;s model %1 cannot be downloaded</source>
        <translation>das Gerätemodell %1 kann nicht heruntergeladen werden</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <location filename="../../common/utility/Outcome.cpp" line="+19"/>
        <source>the monitor stopped answering</source>
        <translation>das Gerät antwortet nicht mehr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an input/output error</source>
        <translation>ein Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the monitor gave an answer that makes no sense</source>
        <translation>das Gerät gab eine unsinnige Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>refused</source>
        <translation>abgelehnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
</context>
<context>
    <name>PatientSearchPanel</name>
    <message>
        <location filename="../../ui/records/PatientSearchPanel.cpp" line="+38"/>
        <source>Search patients: name, medical ID or serial number</source>
        <translation>Patienten suchen: Name, medizinische ID oder Seriennummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records from</source>
        <translation>Messungen vom</translation>
    </message>
    <message numerus="yes">
        <location line="+108"/>
        <source>%1 (medical ID: %2)
%3 · %n record(s) · last %4</source>
        <translation>
            <numerusform>%1 (medizinische ID: %2)
%3 · %n Messung · zuletzt %4</numerusform>
            <numerusform>%1 (medizinische ID: %2)
%3 · %n Messungen · zuletzt %4</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Link as one patient</source>
        <translation>Als einen Patienten verknüpfen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trends...</source>
        <translation>Trends...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unlink %1</source>
        <translation>Verknüpfung von %1 lösen</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+5"/>
        <source>Link patients</source>
        <translation>Patienten verknüpfen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Show %1 and %2 as one patient? No record changes owner; they can be unlinked again.</source>
        <translation>%1 und %2 als einen Patienten anzeigen? Keine Messung wechselt den Besitzer; die Verknüpfung kann wieder gelöst werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The patients could not be linked.</source>
        <translation>Die Patienten konnten nicht verknüpft werden.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Unlink patient</source>
        <translation>Patientenverknüpfung lösen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Show %1 as a patient of its own again?</source>
        <translation>%1 wieder als eigenen Patienten anzeigen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The patient could not be unlinked.</source>
        <translation>Die Verknüpfung des Patienten konnte nicht gelöst werden.</translation>
    </message>
</context>
<context>
    <name>RD70Dev</name>
    <message>
        <location filename="../../device/rd70/RD70Dev.cpp" line="+194"/>
        <source>the cable was pulled; %1 of the %2 records on the RD70 were not read</source>
        <translation>das Kabel wurde abgezogen; %1 der %2 Messungen auf dem RD70 wurden nicht gelesen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the RD70 stopped answering; %1 of the %2 records on it were not read</source>
        <translation>das RD70 antwortet nicht mehr; %1 der %2 Messungen darauf wurden nicht gelesen</translation>
    </message>
</context>
<context>
    <name>RD70KelvoDevice</name>
    <message>
        <location filename="../../device/RD70KelvoDevice.cpp" line="+152"/>
        <source>the RD70 is no longer connected</source>
        <translation>das RD70 ist nicht mehr verbunden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the RD70 did not say how many records it holds</source>
        <translation>das RD70 hat nicht angegeben, wie viele Messungen es enthält</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no data directory is set</source>
        <translation>es ist kein Datenordner festgelegt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the download of the RD70 was stopped</source>
        <translation>der Download vom RD70 wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>RawArchive</name>
    <message>
        <location filename="../../sync/RawArchive.cpp" line="+345"/>
        <source>the archive folder %1 could not be made</source>
        <translation>der Archivordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+152"/>
        <location line="+17"/>
        <source>%1 could not be made</source>
        <translation>%1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="-143"/>
        <source>%1 could not be written to the disk</source>
        <translation>%1 konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be closed</source>
        <translation>%1 konnte nicht geschlossen werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>%1 could not be renamed</source>
        <translation>%1 konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive of %1 could not be written: %2</source>
        <translation>das Archiv von %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the archive folder %1 could not be written to the disk</source>
        <translation>der Archivordner %1 konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+36"/>
        <location line="+8"/>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>%1 holds an entry that is not a file of a download: %2</source>
        <translation>%1 enthält einen Eintrag, der keine Datei eines Downloads ist: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <location filename="../../ui/RecordExport.cpp" line="+16"/>
        <location line="+8"/>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting %1 ...</source>
        <translation>%1 wird exportiert ...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export failed: %1</source>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>EDF+ File(*.edf)</source>
        <translation>EDF+-Datei(*.edf)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CSV File(*.csv)</source>
        <translation>CSV-Datei(*.csv)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>FHIR Bundle(*.json)</source>
        <translation>FHIR-Bundle(*.json)</translation>
    </message>
</context>
<context>
    <name>RecordItemViewBuilder</name>
    <message>
        <location filename="../../presentation/RecordItemViewBuilder.cpp" line="+97"/>
        <location line="+219"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="-217"/>
        <location line="+219"/>
        <location line="+125"/>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <location line="-343"/>
        <location line="+344"/>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <location line="-311"/>
        <location line="+9"/>
        <location line="+31"/>
        <source>QRS:</source>
        <translation>QRS:</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+9"/>
        <location line="+31"/>
        <source>QT/QTc:</source>
        <translation>QT/QTc:</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+227"/>
        <source>Lead:</source>
        <translation>Ableitung:</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>Cable:</source>
        <translation>Kabel:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+31"/>
        <source>Duration:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+9"/>
        <location line="+31"/>
        <source>HR:</source>
        <translation>HF:</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Recording incomplete</source>
        <translation>Aufzeichnung unvollständig</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Invalid ECG</source>
        <translation>Ungültiges EKG</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>ST:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bandwidth:</source>
        <translation>Bandbreite:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+191"/>
        <source>Blood Oxygen(SpO2):</source>
        <translation>Blutsauerstoff(SpO2):</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+197"/>
        <source>Pulse Rate(PR):</source>
        <translation>Pulsfrequenz(PF):</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>Perfusion Index(PI):</source>
        <translation>Perfusionsindex(PI):</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+170"/>
        <source>Object temperature:</source>
        <translation>Objekttemperatur:</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>Body temperature:</source>
        <translation>Körpertemperatur:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Steps:</source>
        <translation>Schritte:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Distance:</source>
        <translation>Strecke:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total calorie:</source>
        <translation>Kalorien gesamt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fat:</source>
        <translation>Fett:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total time:</source>
        <translation>Gesamtdauer:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SpO2:</source>
        <translation>SpO2:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PI:</source>
        <translation>PI:</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>patient id:</source>
        <translation>Patienten-ID:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Total Duration:</source>
        <translation>Gesamtdauer:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;90% Statistics:</source>
        <translation>&lt;90%-Statistik:</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n Abfall, Gesamtdauer: %1</numerusform>
            <numerusform>%n Abfälle, Gesamtdauer: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Average:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest:</source>
        <translation>Tiefstwert:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SYS:</source>
        <translation>SYS:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIA:</source>
        <translation>DIA:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PR:</source>
        <translation>PF:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>HR/PR:</source>
        <translation>HF/PF:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SpO2/PI:</source>
        <translation>SpO2/PI:</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+24"/>
        <source>Body Temperature:</source>
        <translation>Körpertemperatur:</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+23"/>
        <source>Blood Glocose:</source>
        <translation>Blutzucker:</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Blood Pressure: SYS/DIA</source>
        <translation>Blutdruck: SYS/DIA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Patient Name:</source>
        <translation>Patientenname:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total Time:</source>
        <translation>Gesamtdauer:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Male</source>
        <translation>Männlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Female</source>
        <translation>Weiblich</translation>
    </message>
</context>
<context>
    <name>RecordListCaption</name>
    <message>
        <location filename="../../presentation/RecordListCaption.cpp" line="+19"/>
        <source>1 record</source>
        <translation>1 Messung</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n records</source>
        <translation>
            <numerusform>%n Messung</numerusform>
            <numerusform>%n Messungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 of %n records</source>
        <translation>
            <numerusform>%1 von %n Messung</numerusform>
            <numerusform>%1 von %n Messungen</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>RecordListController</name>
    <message>
        <location filename="../../ui/records/RecordListController.cpp" line="+140"/>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>RecordListCsv</name>
    <message>
        <location filename="../../export/RecordListCsv.cpp" line="+101"/>
        <source>no device %1 is stored</source>
        <translation>kein Gerät %1 ist gespeichert</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the records of type %1 could not be read</source>
        <translation>die Messungen vom Typ %1 konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Time</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>ReportDispatch</name>
    <message>
        <location filename="../../ui/ReportDispatch.cpp" line="+38"/>
        <location line="+27"/>
        <location line="+32"/>
        <location line="+28"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>The selected records have no waveform to report.</source>
        <translation>Die ausgewählten Messungen enthalten keine Kurve für einen Bericht.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF File(*.pdf)</source>
        <translation>PDF-Datei(*.pdf)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saving %1 ...</source>
        <translation>%1 wird gespeichert ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>create pdf failed</source>
        <translation>PDF konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Print failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select directory</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Saving the Holter reports ...</source>
        <translation>Holter-Berichte werden gespeichert ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create PDF file failed.</source>
        <translation>PDF-Datei konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <location filename="../../report/ReportDocument.cpp" line="+79"/>
        <source>%1 Report %2</source>
        <translation>%1 Bericht %2</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <location filename="../../report/ReportHelper.cpp" line="+22"/>
        <source>Fast heart rate, tachycardia</source>
        <translation>Schnelle Herzfrequenz, Tachykardie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow heart rate, bradycardia</source>
        <translation>Langsame Herzfrequenz, Bradykardie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QRS interval is too wide</source>
        <translation>QRS-Komplex verbreitert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST segment elevation</source>
        <translation>ST-Strecken-Hebung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST segment depression</source>
        <translation>ST-Strecken-Senkung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular heartbeat</source>
        <translation>Unregelmäßiger Herzschlag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspected Premature Beat(PVC)</source>
        <translation>Verdacht auf Extrasystole(PVC)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Suspected Heartbeat Pause</source>
        <translation>Verdacht auf Herzpause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspected Atrial Fibrillation (AF)</source>
        <translation>Verdacht auf Vorhofflimmern (VHF)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTc interval prolongation</source>
        <translation>Verlängertes QTc-Intervall</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTc interval is too short</source>
        <translation>QTc-Intervall zu kurz</translation>
    </message>
    <message>
        <location line="+178"/>
        <location line="+12"/>
        <location line="+5"/>
        <source>Invalid ECG</source>
        <translation>Ungültiges EKG</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Regular electrocardiogram(ECG)</source>
        <translation>Regelmäßiges Elektrokardiogramm(EKG)</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+14"/>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+13"/>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+13"/>
        <location line="+14"/>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+8"/>
        <source>Remarks: </source>
        <translation>Bemerkungen: </translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+8"/>
        <source>Measuring Time:</source>
        <translation>Messzeit:</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+11"/>
        <source>Bandwidth:</source>
        <translation>Bandbreite:</translation>
    </message>
    <message>
        <location line="-10"/>
        <location filename="../../report/ReportItemLines.cpp" line="+19"/>
        <source>HR:</source>
        <translation>HF:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <location filename="../../report/ReportItemLines.cpp" line="+1"/>
        <location line="+7"/>
        <source>QRS:</source>
        <translation>QRS:</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <location filename="../../report/ReportItemLines.cpp" line="-6"/>
        <location line="+7"/>
        <source>QT/QTc:</source>
        <translation>QT/QTc:</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>ST:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <location filename="../../report/ReportItemLines.cpp" line="-6"/>
        <location line="+7"/>
        <source>SpO2:</source>
        <translation>SpO2:</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>PI:</source>
        <translation>PI:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Lead:</source>
        <translation>Ableitung:</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Cable:</source>
        <translation>Kabel:</translation>
    </message>
    <message>
        <location filename="../../report/ReportHelper.cpp" line="+10"/>
        <source>Paitent ID:</source>
        <translation>Patienten-ID:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ECG Bandwidth:</source>
        <translation>EKG-Bandbreite:</translation>
    </message>
    <message>
        <location filename="../../report/ReportItemLines.cpp" line="+1"/>
        <source>Pulse Rate:</source>
        <translation>Pulsfrequenz:</translation>
    </message>
    <message>
        <location filename="../../report/ReportHelper.cpp" line="+26"/>
        <location filename="../../report/ReportItemLines.cpp" line="+4"/>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Birthday:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight:</source>
        <translation>Gewicht:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TestTime:</source>
        <translation>Messzeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <location line="+48"/>
        <source>ECG:</source>
        <translation>EKG:</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>FingerPulse:</source>
        <translation>Fingerpuls:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxi:</source>
        <translation>Oximetrie:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SYS/DIA:</source>
        <translation>SYS/DIA:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glucose:</source>
        <translation>Blutzucker:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+48"/>
        <location line="+9"/>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Doctor:</source>
        <translation>Arzt:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../report/ReportPageParts.cpp" line="+123"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location filename="../../report/ReportPageParts.cpp" line="-13"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Physician:</source>
        <translation>Arzt:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 mm/s   %2 mm/mV   Lead: %3</source>
        <translation>%1 mm/s   %2 mm/mV   Ableitung: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1   SN: %2</source>
        <translation>%1   SN: %2</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <location filename="../../ui/report/ReportPrinter.cpp" line="+38"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Printing ...</source>
        <translation>Wird gedruckt ...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <location filename="../../ui/report/ReportViewer.ui" line="+14"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Edit information</source>
        <translation>Angaben bearbeiten</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit report</source>
        <translation>Bericht bearbeiten</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Analysis wave</source>
        <translation>Kurvenanalyse</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as JPG file</source>
        <translation>Als JPG speichern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>EDF+</source>
        <translation>EDF+</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export the ECG as an EDF+ file</source>
        <translation>EKG als EDF+-Datei exportieren</translation>
    </message>
    <message>
        <location filename="../../ui/report/ReportViewer.cpp" line="+83"/>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF File(*.pdf)</source>
        <translation>PDF-Datei(*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+14"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>create pdf failed</source>
        <translation>PDF konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>Saving %1 ...</source>
        <translation>%1 wird gespeichert ...</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save JPG file failed.</source>
        <translation>JPG-Datei konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fail to save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <location filename="../../presentation/ResultTexts.cpp" line="+17"/>
        <source>High Heart Rate</source>
        <translation>Hohe Herzfrequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Heart Rate</source>
        <translation>Niedrige Herzfrequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High QRS Value</source>
        <translation>Hoher QRS-Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High ST Value</source>
        <translation>Hoher ST-Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low ST Value</source>
        <translation>Niedriger ST-Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular ECG Rhythm</source>
        <translation>Unregelmäßiger EKG-Rhythmus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspected Premature Beat</source>
        <translation>Verdacht auf Extrasystole</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Abnormalities</source>
        <translation>Keine Auffälligkeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed Beat</source>
        <translation>Ausgefallener Schlag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accidental VPB</source>
        <translation>Vereinzelte VES</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB Trigeminy</source>
        <translation>VES-Trigeminus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB Bigeminy</source>
        <translation>VES-Bigeminus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB Couple</source>
        <translation>VES-Couplet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB runs of 3</source>
        <translation>VES-Salve (3)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB runs of 4</source>
        <translation>VES-Salve (4)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB RonT</source>
        <translation>VES R-auf-T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bradycardia</source>
        <translation>Bradykardie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tachycardia</source>
        <translation>Tachykardie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrhythmia</source>
        <translation>Arrhythmie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST Elevation</source>
        <translation>ST-Hebung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST Depression</source>
        <translation>ST-Senkung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AFib</source>
        <translation>VHF</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normal Blood Oxygen</source>
        <translation>Blutsauerstoff normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Blood Oxygen</source>
        <translation>Blutsauerstoff niedrig</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Normal body temperature</source>
        <translation>Normale Körpertemperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal body temperature</source>
        <translation>Auffällige Körpertemperatur</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No abnormalities detected</source>
        <translation>Keine Auffälligkeiten festgestellt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood Oxygen drops detected</source>
        <translation>Blutsauerstoffabfälle erkannt</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>MODE I</source>
        <translation>MODUS I</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>MODE II</source>
        <translation>MODUS II</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+2"/>
        <source>LEAD I</source>
        <translation>ABLEITUNG I</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+2"/>
        <source>LEAD II</source>
        <translation>ABLEITUNG II</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>LEAD Lumo</source>
        <translation>ABLEITUNG Lumo</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Lead I</source>
        <translation>Ableitung I</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <location line="+1"/>
        <source>Lead II</source>
        <translation>Ableitung II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chest Lead</source>
        <translation>Brustwandableitung</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Low range blood glucose</source>
        <translation>Blutzucker niedrig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>normal range blood glucose</source>
        <translation>Blutzucker normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High range blood glucose</source>
        <translation>Blutzucker hoch</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Regular ECG Rhythm</source>
        <translation>Regelmäßiger EKG-Rhythmus</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+63"/>
        <location line="+6"/>
        <location line="+15"/>
        <source>Unable to Analyze</source>
        <translation>Analyse nicht möglich</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Poor signal</source>
        <translation>Schlechtes Signal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poor pulse signal</source>
        <translation>Schlechtes Pulssignal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular heart beat</source>
        <translation>Regelmäßiger Herzschlag</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Irregular heart beat</source>
        <translation>Unregelmäßiger Herzschlag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast heart rate</source>
        <translation>Schnelle Herzfrequenz</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow heart rate</source>
        <translation>Langsame Herzfrequenz</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Normal range blood pressure</source>
        <translation>Blutdruck normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High range blood pressure</source>
        <translation>Blutdruck erhöht</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Unable to analyze</source>
        <translation>Analyse nicht möglich</translation>
    </message>
</context>
<context>
    <name>SetDataDirDlg</name>
    <message>
        <location filename="../../ui/SetDataDirDlg.ui" line="+9"/>
        <source>Data directory</source>
        <translation>Datenordner</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data saved in:</source>
        <translation>Daten gespeichert in:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import device folders (&quot;Kelvo_...&quot;) from:</source>
        <translation>Geräteordner (&quot;Kelvo_...&quot;) importieren aus:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Earlier installation</source>
        <translation>Frühere Installation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folders (separated by &quot;;&quot;)</source>
        <translation>Ordner (getrennt durch &quot;;&quot;)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location filename="../../ui/SetDataDirDlg.cpp" line="+39"/>
        <source>Zevuvuz</source>
        <translation>Zevuvuz</translation>
    </message>
    <message>
        <location filename="../../ui/SetDataDirDlg.ui" line="+5"/>
        <source>Detect</source>
        <translation>Erkennen</translation>
    </message>
    <message>
        <location filename="../../ui/SetDataDirDlg.cpp" line="+27"/>
        <location line="+43"/>
        <location line="+19"/>
        <location line="+39"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Create directory failed.</source>
        <translation>Ordner konnte nicht erstellt werden.</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>%1: %n records stored</source>
        <translation>
            <numerusform>%1: %n Messung gespeichert</numerusform>
            <numerusform>%1: %n Messungen gespeichert</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The records stored so far stay in %1 and are not shown while the data directory is %2. To take them along, choose the new folder in the settings instead: they are moved there.

Use %2 as the data directory?</source>
        <translation>Die bisher gespeicherten Messungen bleiben in %1 und werden nicht angezeigt, solange %2 der Datenordner ist. Um sie mitzunehmen, wählen Sie den neuen Ordner stattdessen in den Einstellungen: Dann werden sie dorthin verschoben.

%2 als Datenordner verwenden?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 cannot be used now:
%2</source>
        <translation>%1 kann derzeit nicht verwendet werden:
%2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Not everything could be imported; the rest was:
%1</source>
        <translation>Nicht alles konnte importiert werden; für den Rest gilt:
%1</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <location filename="../../ui/SettingDlg.ui" line="+9"/>
        <source>Setting</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tips:After modifying the language, restart the software.</source>
        <translation>Hinweis: Nach dem Ändern der Sprache die Software neu starten.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data saved in:</source>
        <translation>Daten gespeichert in:</translation>
    </message>
    <message>
        <location filename="../../ui/SettingDlg.cpp" line="+77"/>
        <source>Zevuvuz</source>
        <translation>Zevuvuz</translation>
    </message>
    <message>
        <location filename="../../ui/SettingDlg.ui" line="+10"/>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Raw archive at most:</source>
        <translation>Rohdatenarchiv höchstens:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The oldest downloads kept as they came are removed beyond this size, never one holding the only copy of a record.</source>
        <translation>Oberhalb dieser Größe werden die ältesten unverändert aufbewahrten Downloads entfernt, nie jedoch einer, der die einzige Kopie einer Messung enthält.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no limit</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> MiB</source>
        <translation> MiB</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Distance unit:</source>
        <translation>Längeneinheit:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Temperature:</source>
        <translation>Temperatur:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Keep a wire log of the monitors (for support)</source>
        <translation>Protokoll der Gerätekommunikation führen (für den Support)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes every report exchanged with a monitor into wire.log in the data directory; the support bundle includes it.</source>
        <translation>Schreibt jedes mit einem Gerät ausgetauschte Datenpaket in wire.log im Datenverzeichnis; das Supportpaket enthält diese Datei.</translation>
    </message>
    <message>
        <location filename="../../ui/SettingDlg.cpp" line="+43"/>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+48"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Can not select subdirectory.</source>
        <translation>Ein Unterordner kann nicht gewählt werden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder already holds files of the same names; choose an empty folder.</source>
        <translation>Der Ordner enthält bereits Dateien mit denselben Namen; wählen Sie einen leeren Ordner.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be made.</source>
        <translation>Der Ordner kann nicht erstellt werden.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The data could not be moved; everything stays in %1.
%2</source>
        <translation>Die Daten konnten nicht verschoben werden; alles bleibt in %1.
%2</translation>
    </message>
</context>
<context>
    <name>SlmReportHelper</name>
    <message>
        <location filename="../../report/SlmReportHelper.cpp" line="+49"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remarks:</source>
        <translation>Bemerkungen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measuring Time:</source>
        <translation>Messzeit:</translation>
    </message>
    <message>
        <location filename="../../report/ReportItemLines.cpp" line="+3"/>
        <source>Total Duration:</source>
        <translation>Gesamtdauer:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;90% Statistics:</source>
        <translation>&lt;90%-Statistik:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average:</source>
        <translation>Mittelwert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest:</source>
        <translation>Tiefstwert:</translation>
    </message>
</context>
<context>
    <name>SlmReportViewer</name>
    <message>
        <location filename="../../ui/report/SlmReportViewer.cpp" line="+16"/>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save as CSV file</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create file failed.</source>
        <translation>Datei konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>SoundPlay</name>
    <message>
        <location filename="../../ui/records/SoundPlay.cpp" line="+27"/>
        <source>The voice note could not be played: its file is missing.</source>
        <translation>Die Sprachnotiz konnte nicht abgespielt werden: Ihre Datei fehlt.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No audio output is available on this computer: the voice note cannot be played.</source>
        <translation>Auf diesem Computer ist keine Audioausgabe verfügbar: Die Sprachnotiz kann nicht abgespielt werden.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The voice note could not be played: %1</source>
        <translation>Die Sprachnotiz konnte nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>StoreBackups</name>
    <message>
        <location filename="../../db/StoreBackups.cpp" line="+133"/>
        <location line="+5"/>
        <location line="+8"/>
        <location line="+100"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the database could not be kept before it is replaced</source>
        <translation>die Datenbank konnte vor dem Ersetzen nicht gesichert werden</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be opened as a database</source>
        <translation>%1 kann nicht als Datenbank geöffnet werden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is not a sound database</source>
        <translation>%1 ist keine intakte Datenbank</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a record store of this program</source>
        <translation>%1 ist kein Messungsspeicher dieses Programms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was made by a newer version of the program (schema %2)</source>
        <translation>%1 wurde von einer neueren Programmversion erstellt (Schema %2)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the database&apos;s write-ahead log is not folded in; close every program using it</source>
        <translation>das Write-Ahead-Log der Datenbank ist nicht eingearbeitet; schließen Sie alle Programme, die sie verwenden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be replaced</source>
        <translation>%1 konnte nicht ersetzt werden</translation>
    </message>
</context>
<context>
    <name>SummaryDlg</name>
    <message>
        <location filename="../../ui/holter/SummaryDlg.ui" line="+6"/>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Information</source>
        <translation>Patientendaten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Patient Name:</source>
        <translation>Patientenname:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gender:</source>
        <translation>Geschlecht:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date of Birth:</source>
        <translation>Geburtsdatum:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yyyy-MM-dd</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Physician:</source>
        <translation>Arzt:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Indications:</source>
        <translation>Indikationen:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comments:</source>
        <translation>Kommentare:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording Information</source>
        <translation>Aufzeichnungsdaten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record Date:</source>
        <translation>Aufzeichnungsdatum:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lead:</source>
        <translation>Ableitung:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start Time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Strips:</source>
        <translation>Streifen gesamt:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Time:</source>
        <translation>Gesamtdauer:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General Summary</source>
        <translation>Allgemeine Zusammenfassung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max HR:</source>
        <translation>Max. HF:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Min HR:</source>
        <translation>Min. HF:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avg HR:</source>
        <translation>Mittlere HF:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QRS Complexes:</source>
        <translation>QRS-Komplexe:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PVCs:</source>
        <translation>PVCs:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause(&gt;3s)</source>
        <translation>Pause(&gt;3s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart Rate Variability</source>
        <translation>Herzfrequenzvariabilität</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MEAN:</source>
        <translation>MITTELWERT:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDNN:</source>
        <translation>SDNN:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RMSSD:</source>
        <translation>RMSSD:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PNN50:</source>
        <translation>PNN50:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strips Screening</source>
        <translation>Streifenfilter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 strips found</source>
        <translation>0 Streifen gefunden</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/holter/SummaryDlg.cpp" line="+117"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View all ECG</source>
        <translation>Gesamtes EKG anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Holter ECG Report</source>
        <translation>Holter-EKG-Bericht</translation>
    </message>
    <message>
        <location filename="../../ui/holter/SummaryDlg.cpp" line="-91"/>
        <location line="+1"/>
        <source>not set</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fail to save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>SyncDlg</name>
    <message>
        <location filename="../../ui/SyncDlg.ui" line="+14"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Connected monitors</source>
        <translation>Verbundene Geräte</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No monitor connected. Plug a monitor into a USB port: it shows here within a few seconds.</source>
        <translation>Kein Gerät verbunden. Schließen Sie ein Gerät an einen USB-Anschluss an: Es erscheint hier nach wenigen Sekunden.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Refresh Device List</source>
        <translation>Geräteliste aktualisieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Download every attached monitor in turn</source>
        <translation>Daten aller angeschlossenen Geräte nacheinander herunterladen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download all</source>
        <translation>Alle herunterladen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download all device files</source>
        <translation>Alle Gerätedateien herunterladen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../ui/SyncDlg.cpp" line="+115"/>
        <source>%1 was disconnected; the download failed.</source>
        <translation>%1 wurde getrennt; der Download ist fehlgeschlagen.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select a monitor and press Download.</source>
        <translation>Wählen Sie ein Gerät und klicken Sie auf Herunterladen.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 was disconnected; it was not downloaded.</source>
        <translation>%1 wurde getrennt; es wurde nichts heruntergeladen.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Downloading %1...</source>
        <translation>%1 wird heruntergeladen...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Storing the records of %1...</source>
        <translation>Messungen von %1 werden gespeichert...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>%1: records %2; files kept: %n</source>
        <translation>
            <numerusform>%1: Messungen %2; abgelegte Dateien: %n</numerusform>
            <numerusform>%1: Messungen %2; abgelegte Dateien: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: records %2 (%3); files kept: %n</source>
        <translation>
            <numerusform>%1: Messungen %2 (%3); abgelegte Dateien: %n</numerusform>
            <numerusform>%1: Messungen %2 (%3); abgelegte Dateien: %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>SyncMessages</name>
    <message>
        <location filename="../../sync/DataDirMoveJournal.cpp" line="+216"/>
        <source>the journal of the move could not be written</source>
        <translation>das Journal der Verschiebung konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the journal of a move, %1, cannot be read</source>
        <translation>das Journal einer Verschiebung, %1, kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 could not be put back into %2</source>
        <translation>%1 konnte nicht nach %2 zurückgelegt werden</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the old database %1 could not be removed</source>
        <translation>die alte Datenbank %1 konnte nicht entfernt werden</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the data directory %1 is being moved by another process; try again when it has ended</source>
        <translation>der Datenordner %1 wird von einem anderen Prozess verschoben; versuchen Sie es erneut, wenn dieser beendet ist</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a move of the data directory %1 was cut off, and another process uses it; close it and try again</source>
        <translation>eine Verschiebung des Datenordners %1 wurde abgebrochen, und ein anderer Prozess verwendet ihn; beenden Sie diesen Prozess und versuchen Sie es erneut</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a move of the data directory from %1 to %2 was cut off and could not be completed: %3</source>
        <translation>eine Verschiebung des Datenordners von %1 nach %2 wurde abgebrochen und konnte nicht abgeschlossen werden: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a move of the data directory from %1 to %2 was cut off and could not be undone: %3</source>
        <translation>eine Verschiebung des Datenordners von %1 nach %2 wurde abgebrochen und konnte nicht rückgängig gemacht werden: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a move of the data directory cut off earlier was completed: the data are in %1</source>
        <translation>eine zuvor abgebrochene Verschiebung des Datenordners wurde abgeschlossen: Die Daten befinden sich in %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a move of the data directory cut off earlier was undone: the data are in %1</source>
        <translation>eine zuvor abgebrochene Verschiebung des Datenordners wurde rückgängig gemacht: Die Daten befinden sich in %1</translation>
    </message>
    <message>
        <location filename="../../sync/DownloadImporter.cpp" line="+30"/>
        <source>%1 could not be written; nothing was stored</source>
        <translation>%1 konnte nicht geschrieben werden; nichts wurde gespeichert</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../sync/ImportModel.cpp" line="+250"/>
        <source>%1 holds no readable %2</source>
        <translation>%1 enthält keine lesbare Datei %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the serial number &quot;%1&quot; in %2 is not acceptable</source>
        <translation>die Seriennummer &quot;%1&quot; in %2 ist nicht zulässig</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../sync/ImportModel.cpp" line="+28"/>
        <location filename="../../sync/Rd70RecordImporter.cpp" line="+44"/>
        <source>the device %1 could not be stored</source>
        <translation>das Gerät %1 konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../sync/ImportModel.cpp" line="-9"/>
        <source>%1; nothing was stored</source>
        <translation>%1; nichts wurde gespeichert</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+23"/>
        <source>the device folder of %1 could not be made in %2</source>
        <translation>der Geräteordner von %1 konnte nicht in %2 erstellt werden</translation>
    </message>
    <message>
        <location filename="../../sync/DownloadSession.cpp" line="+115"/>
        <source>the monitor went away during the download; nothing was stored</source>
        <translation>das Gerät wurde während des Downloads getrennt; nichts wurde gespeichert</translation>
    </message>
    <message>
        <location filename="../../sync/ImportModel.cpp" line="-10"/>
        <source>%1: the serial number &quot;%2&quot; is not acceptable, folder skipped</source>
        <translation>%1: die Seriennummer &quot;%2&quot; ist nicht zulässig, Ordner übersprungen</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>%n file(s) could not be copied into the data directory: %1</source>
        <translation>
            <numerusform>%n Datei konnte nicht in den Datenordner kopiert werden: %1</numerusform>
            <numerusform>%n Dateien konnten nicht in den Datenordner kopiert werden: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n file(s) could not be read: %1</source>
        <translation>
            <numerusform>%n Datei konnte nicht gelesen werden: %1</numerusform>
            <numerusform>%n Dateien konnten nicht gelesen werden: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1 is gone, not copied</source>
        <translation>%1 ist nicht mehr vorhanden, nicht kopiert</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 could not be copied to %2: %3</source>
        <translation>%1 konnte nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 differs from %2, which could not be set aside</source>
        <translation>%1 unterscheidet sich von %2, das nicht beiseitegelegt werden konnte</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be renamed to %2</source>
        <translation>%1 konnte nicht in %2 umbenannt werden</translation>
    </message>
    <message>
        <location filename="../../sync/MoveFileThread.cpp" line="+145"/>
        <source>%1 lies inside the data directory</source>
        <translation>%1 liegt innerhalb des Datenordners</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be made</source>
        <translation>%1 kann nicht erstellt werden</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>another process (kelvo-cli or the program) uses %1; try again when it has ended</source>
        <translation>ein anderer Prozess (kelvo-cli oder das Programm) verwendet %1; versuchen Sie es erneut, wenn dieser beendet ist</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be locked for the move</source>
        <translation>%1 kann für die Verschiebung nicht gesperrt werden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a move cut off earlier is not settled yet; start kelvo-cli once to settle it</source>
        <translation>eine zuvor abgebrochene Verschiebung ist noch nicht abgeschlossen; starten Sie kelvo-cli einmal, um sie abzuschließen</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+50"/>
        <location filename="../../sync/Rd70RecordImporter.cpp" line="+6"/>
        <source>the folder %1 could not be made</source>
        <translation>der Ordner %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+47"/>
        <source>%1 could not be moved to %2</source>
        <translation>%1 konnte nicht nach %2 verschoben werden</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>config.ini could not be written</source>
        <translation>config.ini konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../db/DatabaseCopy.cpp" line="+77"/>
        <source>the database could not be opened for the copy</source>
        <translation>die Datenbank konnte für die Kopie nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the database could not be copied: %1</source>
        <translation>die Datenbank konnte nicht kopiert werden: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the copy of the database does not hold the same records</source>
        <translation>die Kopie der Datenbank enthält nicht dieselben Messungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copy of the database could not be flushed to the disk</source>
        <translation>die Kopie der Datenbank konnte nicht auf den Datenträger geschrieben werden</translation>
    </message>
    <message>
        <location filename="../../sync/MoveFileThread.cpp" line="+50"/>
        <source>the database could not be copied to %1</source>
        <translation>die Datenbank konnte nicht nach %1 kopiert werden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copied database could not be opened</source>
        <translation>die kopierte Datenbank konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../../sync/Rd70RecordImporter.cpp" line="+38"/>
        <source>the records of %1 could not be stored; see the log</source>
        <translation>die Messungen von %1 konnten nicht gespeichert werden; siehe Protokoll</translation>
    </message>
    <message>
        <location filename="../../sync/SupportBundle.cpp" line="+222"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TrendBuilder</name>
    <message>
        <location filename="../../presentation/TrendSeries.cpp" line="+21"/>
        <source>Blood pressure</source>
        <translation>Blutdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood glucose</source>
        <translation>Blutzucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood oxygen (SpO2)</source>
        <translation>Blutsauerstoff (SpO2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse rate</source>
        <translation>Pulsfrequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body temperature</source>
        <translation>Körpertemperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+288"/>
        <source>steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Readings: %1</source>
        <translation>Messwerte: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mean: %1</source>
        <translation>Mittelwert: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest: %1</source>
        <translation>Niedrigster Wert: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest: %1</source>
        <translation>Höchster Wert: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At or above %1/%2 mmHg: %3%</source>
        <translation>Bei oder über %1/%2 mmHg: %3%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the normal range (%1–%2 mmol/L): %3%</source>
        <translation>Im Normbereich (%1–%2 mmol/L): %3%</translation>
    </message>
</context>
<context>
    <name>TrendDialog</name>
    <message>
        <location filename="../../ui/report/TrendDialog.ui" line="+14"/>
        <location filename="../../ui/report/TrendDialog.cpp" line="+309"/>
        <location line="+2"/>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source>yyyy-MM-dd</source>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF...</source>
        <translation>Als PDF speichern...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../../ui/report/TrendDialog.cpp" line="-277"/>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 3 months</source>
        <translation>Letzte 3 Monate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Normal range</source>
        <translation>Normbereich</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Reading the records...</source>
        <translation>Messungen werden gelesen...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Record of %1: it has no report to open</source>
        <translation>Messung vom %1: kein Bericht zum Öffnen vorhanden</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>No readings in this period</source>
        <translation>Keine Messwerte in diesem Zeitraum</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Record of %1</source>
        <translation>Messung vom %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>_Trends.pdf</source>
        <translation>_Trends.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TrendPatientBlock</name>
    <message>
        <location filename="../../presentation/TrendPatientBlock.cpp" line="+5"/>
        <source>Patient: %1</source>
        <translation>Patient: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medical ID: %1</source>
        <translation>Medizinische ID: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitors: %1</source>
        <translation>Geräte: %1</translation>
    </message>
</context>
<context>
    <name>TrendReport</name>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="-63"/>
        <location filename="../../cli/TrendCommand.cpp" line="+211"/>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../cli/TrendCommand.cpp" line="+5"/>
        <source>User: %1</source>
        <translation>Benutzer: %1</translation>
    </message>
    <message>
        <location filename="../../report/TrendReportHelper.cpp" line="+30"/>
        <source>Trends</source>
        <translation>Trends</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Period: %1</source>
        <translation>Zeitraum: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No readings in this period</source>
        <translation>Keine Messwerte in diesem Zeitraum</translation>
    </message>
</context>
<context>
    <name>TypeNodeTable</name>
    <message>
        <location filename="../../presentation/TypeNodeTable.cpp" line="+14"/>
        <source>ZoravAdure</source>
        <translation>ZoravAdure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ECG Recorder</source>
        <translation>EKG-Rekorder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse Oximeter</source>
        <translation>Pulsoximeter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermometer</source>
        <translation>Thermometer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep Monitor</source>
        <translation>Schlafmonitor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pedometer</source>
        <translation>Schrittzähler</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Blood Pressure</source>
        <translation>Blutdruck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daily Check</source>
        <translation>Tagescheck</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot Check</source>
        <translation>Stichprobenmessung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ECG Holter</source>
        <translation>Holter-EKG</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Blood Glucose</source>
        <translation>Blutzucker</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi Test</source>
        <translation>Mehrfachtest</translation>
    </message>
</context>
<context>
    <name>ViewAllEcgDlg</name>
    <message>
        <location filename="../../ui/holter/ViewAllEcgDlg.ui" line="+6"/>
        <source>View all ECG</source>
        <translation>Gesamtes EKG anzeigen</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Prev page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
</context>
<context>
    <name>XDumper2</name>
    <message>
        <location filename="../../device/XDumper2.cpp" line="+56"/>
        <source>the cable was pulled while reading %1</source>
        <translation>das Kabel wurde abgezogen, während %1 gelesen wurde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the download was stopped while reading %1</source>
        <translation>der Download wurde abgebrochen, während %1 gelesen wurde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the monitor stopped answering while reading %1</source>
        <translation>das Gerät antwortete nicht mehr, während %1 gelesen wurde</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 could not be written</source>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>the number of files</source>
        <translation>die Anzahl der Dateien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the monitor refused to count its files (acknowledge %1)</source>
        <translation>das Gerät hat das Zählen seiner Dateien abgelehnt (Quittung %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the monitor reported %1 files</source>
        <translation>das Gerät meldete %1 Dateien</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+80"/>
        <source>the file name %1 is too long for the monitor</source>
        <translation>der Dateiname %1 ist zu lang für das Gerät</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+95"/>
        <source>the monitor refused the data of %1 (acknowledge %2)</source>
        <translation>das Gerät hat die Daten von %1 abgelehnt (Quittung %2)</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>%1 blocks per reply is more than the monitor sends</source>
        <translation>%1 Blöcke pro Antwort sind mehr, als das Gerät sendet</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the monitor has no %1</source>
        <translation>das Gerät enthält %1 nicht</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the monitor reported an impossible size of %1</source>
        <translation>das Gerät meldete eine unmögliche Größe für %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+62"/>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges</source>
        <translation>Bitte starten Sie die Software mit Administratorrechten neu</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+55"/>
        <source>Records unavailable</source>
        <translation>Messungen nicht verfügbar</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>The record database %1 could not be opened.</source>
        <translation>Die Messdatenbank %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The data directory cannot be used now: %1</source>
        <translation>Der Datenordner kann derzeit nicht verwendet werden: %1</translation>
    </message>
</context>
<context>
    <name>simplified_chinese_ver</name>
    <message>
        <location filename="../../ui/Aboutme.cpp" line="-1"/>
        <source>Kelvo Zevuvuz Pro V %1</source>
        <translation>Kelvo Zevuvuz Pro V %1</translation>
    </message>
</context>
<context>
    <name>zh_cn verion</name>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="-271"/>
        <source>Kelvo Zevuvuz Pro</source>
        <translation>Kelvo Zevuvuz Pro</translation>
    </message>
</context>
<context>
    <name>zh_zn_ver</name>
    <message>
        <location filename="../../report/ReportPageParts.cpp" line="-35"/>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
</TS>
