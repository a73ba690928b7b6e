<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Aboutme</name>
    <message>
        <location filename="../../ui/Aboutme.ui" line="+9"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../ui/Aboutme.cpp" line="+83"/>
        <source>For the review of measurements; it does not replace a physician&apos;s diagnosis.</source>
        <translation>Pour la consultation des mesures ; ne remplace pas le diagnostic d&apos;un médecin.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Welbra PC v1.0.0</source>
        <translation>Welbra PC v1.0.0</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Include patient data</source>
        <translation>Inclure les données patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save support bundle…</source>
        <translation>Enregistrer le dossier d&apos;assistance…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save support bundle</source>
        <translation>Enregistrer le dossier d&apos;assistance</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Support bundle (*.tar)</source>
        <translation>Dossier d&apos;assistance (*.tar)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The support bundle could not be saved.</source>
        <translation>Le dossier d&apos;assistance n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support bundle was saved to %1.</source>
        <translation>Le dossier d&apos;assistance a été enregistré dans %1.</translation>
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
        <translation>est déjà en cours d&apos;exécution...</translation>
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
        <translation>%1 n&apos;est pas un dossier vide ; rien n&apos;a été reconstruit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the rebuild must go into a folder of its own</source>
        <translation>la reconstruction doit se faire dans un dossier à part</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be made</source>
        <translation>%1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no folder could be made in %1</source>
        <translation>aucun dossier n&apos;a pu être créé dans %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be copied</source>
        <translation>%1 n&apos;a pas pu être copié</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../common/utility/AtomicFile.cpp" line="+46"/>
        <source>the file on the disk came out shorter than written</source>
        <translation>le fichier sur le disque est plus court que ce qui a été écrit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>it is a link to nothing</source>
        <translation>c&apos;est un lien vers un élément inexistant</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+155"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>it can only be written once</source>
        <translation>il ne peut être écrit qu&apos;une seule fois</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>it was not opened</source>
        <translation>il n&apos;a pas été ouvert</translation>
    </message>
</context>
<context>
    <name>CheckDispController</name>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+154"/>
        <source>Delete %1 item: %2 ?</source>
        <translation>Supprimer la mesure %1 : %2 ?</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+33"/>
        <location line="+13"/>
        <location line="+61"/>
        <location line="+46"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>The record could not be deleted.</source>
        <translation>La mesure n&apos;a pas pu être supprimée.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The report of this record is not available yet.</source>
        <translation>Le rapport de cette mesure n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <location filename="../../presentation/DailyCheckFilterKeys.cpp" line="+156"/>
        <source>All Results</source>
        <translation>Tous les résultats</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All Users</source>
        <translation>Tous les utilisateurs</translation>
    </message>
</context>
<context>
    <name>CheckItemBase</name>
    <message>
        <location filename="../../ui/records/CheckItemBase.cpp" line="+168"/>
        <source>Playing the voice note</source>
        <translation>Lecture de la note vocale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play the voice note</source>
        <translation>Lire la note vocale</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <location filename="../../presentation/DeleteQuestion.cpp" line="+7"/>
        <source>Delete all %1 of the device %2?
This cannot be undone.</source>
        <translation>Supprimer toutes les mesures (%1) de l&apos;appareil %2 ?
Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete all %1 of %2?
This cannot be undone.</source>
        <translation>Supprimer toutes les mesures (%1) de %2 ?
Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the selected record</source>
        <translation>la mesure sélectionnée</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>the %n selected records</source>
        <translation>
            <numerusform>la %n mesure sélectionnée</numerusform>
            <numerusform>les %n mesures sélectionnées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 of %2?
This cannot be undone.</source>
        <translation>Supprimer %1 de %2 ?
Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete the record of %1 (%2)?
This cannot be undone.</source>
        <translation>Supprimer la mesure de %1 (%2) ?
Cette action est irréversible.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete the patient %1 and their %2 on %3?
This cannot be undone.</source>
        <translation>Supprimer le patient %1 et ses mesures (%2) sur %3 ?
Cette action est irréversible.</translation>
    </message>
</context>
<context>
    <name>DetailReportReview</name>
    <message>
        <location filename="../../ui/holter/DetailReportReview.ui" line="+6"/>
        <source>ECG Report</source>
        <translation>Rapport ECG</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location filename="../../ui/holter/DetailReportReview.cpp" line="+19"/>
        <source>%1 Report</source>
        <translation>Rapport %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Tip</source>
        <translation>Remarque</translation>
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
        <translation>l&apos;appareil n&apos;est pas connecté</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 could not be read</source>
        <translation>%1 n&apos;a pas pu être lu</translation>
    </message>
</context>
<context>
    <name>DeviceWidget</name>
    <message>
        <location filename="../../ui/DeviceWidget.cpp" line="+47"/>
        <source>Serial Number: %1</source>
        <translation>Numéro de série : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: %1</source>
        <translation>Version du logiciel : %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>State: Connected</source>
        <translation>État : connecté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State: Offline</source>
        <translation>État : hors ligne</translation>
    </message>
</context>
<context>
    <name>DialogSeam</name>
    <message>
        <location filename="../../ui/DialogSeam.cpp" line="+102"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DownloadDeviceWidget</name>
    <message>
        <location filename="../../ui/DownloadDeviceWidget.cpp" line="+71"/>
        <source>Waiting for the monitor...</source>
        <translation>En attente de l&apos;appareil...</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Serial Number: %1</source>
        <translation>Numéro de série : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: %1</source>
        <translation>Version du logiciel : %1</translation>
    </message>
    <message numerus="yes">
        <location line="+47"/>
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%1 sur %n fichier</numerusform>
            <numerusform>%1 sur %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading...</source>
        <translation>Téléchargement...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Download completed</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
</context>
<context>
    <name>DownloadImporter</name>
    <message>
        <location filename="../../sync/DownloadImporter.cpp" line="+26"/>
        <source>the download failed; nothing was stored</source>
        <translation>le téléchargement a échoué ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the download failed: %1; nothing was stored</source>
        <translation>le téléchargement a échoué : %1 ; rien n&apos;a été enregistré</translation>
    </message>
</context>
<context>
    <name>DownloadStrategy</name>
    <message>
        <location filename="../../device/DownloadStrategy.cpp" line="+21"/>
        <source>this monitor has nothing to download</source>
        <translation>cet appareil n&apos;a rien à télécharger</translation>
    </message>
</context>
<context>
    <name>EcgAnalyseDlg</name>
    <message>
        <location filename="../../ui/report/EcgAnalyseDlg.ui" line="+14"/>
        <source>Analysis wave</source>
        <translation>Analyse du tracé</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Hide or show the rulers</source>
        <translation>Masquer ou afficher les règles</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../ui/report/EcgAnalyseDlg.cpp" line="+45"/>
        <location line="+83"/>
        <source>Hide Ruler</source>
        <translation>Masquer la règle</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>maximum</source>
        <translation>maximum</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>minimum</source>
        <translation>minimum</translation>
    </message>
    <message>
        <location filename="../../ui/report/EcgAnalyseDlg.cpp" line="+0"/>
        <source>Show Ruler</source>
        <translation>Afficher la règle</translation>
    </message>
</context>
<context>
    <name>EcgDetailDlg</name>
    <message>
        <location filename="../../ui/holter/EcgDetailDlg.ui" line="+6"/>
        <source>ECG</source>
        <translation>ECG</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Previous Minute</source>
        <translation>Minute précédente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Minute</source>
        <translation>Minute suivante</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Matched Strip</source>
        <translation>Tracé retenu précédent</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Matched Strip</source>
        <translation>Tracé retenu suivant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ruler</source>
        <translation>Règle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <location filename="../../ui/report/EditDlg.ui" line="+14"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Patient ID:</source>
        <translation>ID patient :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gender:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Height:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Weight:</source>
        <translation>Poids :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remarks:</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore data that was last synchronized</source>
        <translation>Restaurer les données de la dernière synchronisation</translation>
    </message>
    <message>
        <location filename="../../ui/report/EditDlg.cpp" line="+15"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>not set</source>
        <translation>non renseigné</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FileFault</name>
    <message>
        <location filename="../../common/utility/FileFault.cpp" line="+18"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk quota is used up</source>
        <translation>le quota de disque est épuisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for its file system</source>
        <translation>le fichier est trop volumineux pour son système de fichiers</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>permission denied</source>
        <translation>autorisation refusée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file system is read-only</source>
        <translation>le système de fichiers est en lecture seule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk reported an input/output error</source>
        <translation>le disque a signalé une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>too many files are open</source>
        <translation>trop de fichiers sont ouverts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>out of memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the file came out incomplete</source>
        <translation>le fichier est incomplet</translation>
    </message>
</context>
<context>
    <name>HolterReportDocument</name>
    <message>
        <location filename="../../holter/HolterReportDocument.cpp" line="+10"/>
        <source>%1 Holter ECG Report %2</source>
        <translation>%1 Rapport ECG Holter %2</translation>
    </message>
</context>
<context>
    <name>HolterReportHelper</name>
    <message>
        <location filename="../../holter/HolterReportHelper.cpp" line="+108"/>
        <source>Holter ECG Report</source>
        <translation>Rapport ECG Holter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient Information</source>
        <translation>Informations patient</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>Patient Name:</source>
        <translation>Nom du patient :</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Physician:</source>
        <translation>Médecin :</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+20"/>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+21"/>
        <source>Gender:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+22"/>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+23"/>
        <source>Indications:</source>
        <translation>Indications :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording Information</source>
        <translation>Informations sur l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Record Date:</source>
        <translation>Date d&apos;enregistrement :</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+29"/>
        <source>Lead:</source>
        <translation>Dérivation :</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+30"/>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Total Strips:</source>
        <translation>Nombre de tracés :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (1 minute)</source>
        <translation>%1 (1 minute)</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+34"/>
        <source>Total Time:</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>General Summary</source>
        <translation>Résumé général</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>QRS Complex:</source>
        <translation>Complexes QRS :</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>PVCs:</source>
        <translation>PVCs :</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+41"/>
        <source>Avg HR:</source>
        <translation>FC moy. :</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>Pause(&gt;3s):</source>
        <translation>Pause(&gt;3s) :</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+44"/>
        <source>Max HR:</source>
        <translation>FC max. :</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <source>Min HR:</source>
        <translation>FC min. :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Heart Rate Variability</source>
        <translation>Variabilité de la fréquence cardiaque</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEAN:</source>
        <translation>MOYENNE :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SDNN:</source>
        <translation>SDNN :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>RMSSD:</source>
        <translation>RMSSD :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PNN50:</source>
        <translation>PNN50 :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Patient Name: %1  ID : %2</source>
        <translation>Nom du patient : %1  ID : %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Date: %1</source>
        <translation>Date d&apos;enregistrement : %1</translation>
    </message>
</context>
<context>
    <name>HolterReportOutput</name>
    <message>
        <location filename="../../ui/holter/HolterReportOutput.cpp" line="+21"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create PDF file failed.</source>
        <translation>Échec de la création du fichier PDF.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saving %1 ...</source>
        <translation>Enregistrement de %1 ...</translation>
    </message>
</context>
<context>
    <name>HolterReportViewer</name>
    <message>
        <location filename="../../ui/holter/HolterReportViewer.ui" line="+6"/>
        <source>Holter ECG Report</source>
        <translation>Rapport ECG Holter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDF+</source>
        <translation>EDF+</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the ECG as an EDF+ file</source>
        <translation>Exporter l&apos;ECG dans un fichier EDF+</translation>
    </message>
    <message>
        <location filename="../../ui/holter/HolterReportViewer.cpp" line="+20"/>
        <source>15 minutes per page</source>
        <translation>15 minutes par page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 minutes per page</source>
        <translation>30 minutes par page</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>HolterScreen</name>
    <message>
        <location filename="../../holter/HolterScreen.cpp" line="+17"/>
        <source>HR≥120</source>
        <translation>FC≥120</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HR≤50</source>
        <translation>FC≤50</translation>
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
        <translation>R-R irrégulier</translation>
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
        <translation>Rapport ECG</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patient Information</source>
        <translation>Informations patient</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Name:</source>
        <translation>Nom du patient :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physician:</source>
        <translation>Médecin :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gender:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indications:</source>
        <translation>Indications :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Time:</source>
        <translation>Heure de mesure :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HR:</source>
        <translation>FC :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>PVCs:</source>
        <translation>PVCs :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QT:</source>
        <translation>QT :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>QTc:</source>
        <translation>QTc :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QRS:</source>
        <translation>QRS :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Irregular R-R</source>
        <translation>R-R irrégulier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause(&gt;3s): Detected</source>
        <translation>Pause(&gt;3s) : détectée</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Comments</source>
        <translation>Commentaires</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
</context>
<context>
    <name>HolterStripTexts</name>
    <message>
        <location filename="../../holter/HolterStripTexts.cpp" line="+15"/>
        <source>HR: %1</source>
        <translation>FC : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PVCs: %1</source>
        <translation>PVCs : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QT: %1</source>
        <translation>QT : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTc: %1</source>
        <translation>QTc : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QRS: %1</source>
        <translation>QRS : %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Irregular R-R</source>
        <translation>R-R irrégulier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause(&gt;3s) : Detected</source>
        <translation>Pause(&gt;3s) : détectée</translation>
    </message>
</context>
<context>
    <name>HolterSummaryTexts</name>
    <message>
        <location filename="../../holter/HolterSummaryTexts.cpp" line="+18"/>
        <source>%1 (1 minute)</source>
        <translation>%1 (1 minute)</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n Strips</source>
        <translation>
            <numerusform>%n tracé</numerusform>
            <numerusform>%n tracés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>%n strips found</source>
        <translation>
            <numerusform>%n tracé trouvé</numerusform>
            <numerusform>%n tracés trouvés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <location filename="../../sync/ImportSummary.cpp" line="+24"/>
        <source>new %1, changed %2, unchanged %3</source>
        <translation>nouvelles %1, modifiées %2, inchangées %3</translation>
    </message>
</context>
<context>
    <name>KelvoProDownloadStrategy</name>
    <message>
        <location filename="../../device/KelvoProDownloadStrategy.cpp" line="+68"/>
        <source>the monitor holds no files</source>
        <translation>l&apos;appareil ne contient aucun fichier</translation>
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
        <translation>Connecter</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../ui/MainWindow.cpp" line="+1"/>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="-2"/>
        <source>Select multiple records using CTRL and SHIFT key</source>
        <translation>Sélectionnez plusieurs mesures avec les touches CTRL et MAJ</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About me</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the selected records (Ctrl+P)</source>
        <translation>Imprimer les mesures sélectionnées (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the selected records as PDF (Ctrl+S)</source>
        <translation>Enregistrer les mesures sélectionnées en PDF (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+288"/>
        <source>Data directory: %1</source>
        <translation>Dossier des données : %1</translation>
    </message>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+134"/>
        <location line="+6"/>
        <source>Delete all items</source>
        <translation>Supprimer tous les éléments</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected items</source>
        <translation>Supprimer les éléments sélectionnés</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+64"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Trends...</source>
        <translation>Tendances...</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="+97"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recording as EDF+...</source>
        <translation>Enregistrement en EDF+...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List as CSV...</source>
        <translation>Liste en CSV...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Selection as FHIR...</source>
        <translation>Sélection en FHIR...</translation>
    </message>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+61"/>
        <location line="+41"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Fail to delete: %1</source>
        <translation>Échec de la suppression : %1</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="-162"/>
        <location line="+17"/>
        <location filename="../../ui/records/RecordActions.cpp" line="-23"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>Please wait until the download has ended.</source>
        <translation>Veuillez attendre la fin du téléchargement.</translation>
    </message>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+1"/>
        <source>No items are selected.</source>
        <translation>Aucun élément sélectionné.</translation>
    </message>
</context>
<context>
    <name>MultiTestDataDecorator</name>
    <message>
        <location filename="../../presentation/MultiTestDataDecorator.cpp" line="+97"/>
        <source>exception temp</source>
        <translation>temp. anormale</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>normal temp</source>
        <translation>temp. normale</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <location filename="../../ui/MyMessageBox.cpp" line="+17"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>NoDataWidget</name>
    <message>
        <location filename="../../ui/records/NoDataWidget.ui" line="+34"/>
        <source>No Data</source>
        <translation>Aucune donnée</translation>
    </message>
</context>
<context>
    <name>NostrelKelvoDevice</name>
    <message>
        <location filename="../../device/NostrelKelvoDevice.cpp" line="+162"/>
        <source>no data directory is set</source>
        <translation>aucun dossier des données n&apos;est défini</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the monitor&apos;s model %1 cannot be downloaded</source>
        <translation>le modèle d&apos;appareil %1 ne peut pas être téléchargé</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <location filename="../../common/utility/Outcome.cpp" line="+19"/>
        <source>the monitor stopped answering</source>
        <translation>l&apos;appareil ne répond plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an input/output error</source>
        <translation>une erreur d&apos;entrée/sortie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the monitor gave an answer that makes no sense</source>
        <translation>l&apos;appareil a donné une réponse incohérente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>refused</source>
        <translation>refusé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>permission denied</source>
        <translation>autorisation refusée</translation>
    </message>
</context>
<context>
    <name>PatientSearchPanel</name>
    <message>
        <location filename="../../ui/records/PatientSearchPanel.cpp" line="+38"/>
        <source>Search patients: name, medical ID or serial number</source>
        <translation>Rechercher des patients : nom, ID médical ou numéro de série</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records from</source>
        <translation>Mesures du</translation>
    </message>
    <message numerus="yes">
        <location line="+108"/>
        <source>%1 (medical ID: %2)
%3 · %n record(s) · last %4</source>
        <translation>
            <numerusform>%1 (ID médical : %2)
%3 · %n mesure · dernière : %4</numerusform>
            <numerusform>%1 (ID médical : %2)
%3 · %n mesures · dernière : %4</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Link as one patient</source>
        <translation>Lier en un seul patient</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trends...</source>
        <translation>Tendances...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unlink %1</source>
        <translation>Dissocier %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+5"/>
        <source>Link patients</source>
        <translation>Lier les patients</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Show %1 and %2 as one patient? No record changes owner; they can be unlinked again.</source>
        <translation>Afficher %1 et %2 comme un seul patient ? Aucune mesure ne change de propriétaire ; ils pourront être dissociés à nouveau.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The patients could not be linked.</source>
        <translation>Les patients n&apos;ont pas pu être liés.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Unlink patient</source>
        <translation>Dissocier le patient</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Show %1 as a patient of its own again?</source>
        <translation>Afficher de nouveau %1 comme un patient distinct ?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The patient could not be unlinked.</source>
        <translation>Le patient n&apos;a pas pu être dissocié.</translation>
    </message>
</context>
<context>
    <name>RD70Dev</name>
    <message>
        <location filename="../../device/rd70/RD70Dev.cpp" line="+194"/>
        <source>the cable was pulled; %1 of the %2 records on the RD70 were not read</source>
        <translation>le câble a été débranché ; %1 des %2 mesures du RD70 n&apos;ont pas été lues</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the RD70 stopped answering; %1 of the %2 records on it were not read</source>
        <translation>le RD70 ne répond plus ; %1 des %2 mesures qu&apos;il contient n&apos;ont pas été lues</translation>
    </message>
</context>
<context>
    <name>RD70KelvoDevice</name>
    <message>
        <location filename="../../device/RD70KelvoDevice.cpp" line="+152"/>
        <source>the RD70 is no longer connected</source>
        <translation>le RD70 n&apos;est plus connecté</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the RD70 did not say how many records it holds</source>
        <translation>le RD70 n&apos;a pas indiqué combien de mesures il contient</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no data directory is set</source>
        <translation>aucun dossier des données n&apos;est défini</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the download of the RD70 was stopped</source>
        <translation>le téléchargement du RD70 a été arrêté</translation>
    </message>
</context>
<context>
    <name>RawArchive</name>
    <message>
        <location filename="../../sync/RawArchive.cpp" line="+345"/>
        <source>the archive folder %1 could not be made</source>
        <translation>le dossier d&apos;archive %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+152"/>
        <location line="+17"/>
        <source>%1 could not be made</source>
        <translation>%1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="-143"/>
        <source>%1 could not be written to the disk</source>
        <translation>%1 n&apos;a pas pu être écrit sur le disque</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be closed</source>
        <translation>%1 n&apos;a pas pu être fermé</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>%1 could not be renamed</source>
        <translation>%1 n&apos;a pas pu être renommé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive of %1 could not be written: %2</source>
        <translation>l&apos;archive de %1 n&apos;a pas pu être écrite : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the archive folder %1 could not be written to the disk</source>
        <translation>le dossier d&apos;archive %1 n&apos;a pas pu être écrit sur le disque</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+36"/>
        <location line="+8"/>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>%1 holds an entry that is not a file of a download: %2</source>
        <translation>%1 contient une entrée qui n&apos;est pas un fichier de téléchargement : %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <location filename="../../ui/RecordExport.cpp" line="+16"/>
        <location line="+8"/>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting %1 ...</source>
        <translation>Exportation de %1 ...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export failed: %1</source>
        <translation>Échec de l&apos;exportation : %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>EDF+ File(*.edf)</source>
        <translation>Fichier EDF+(*.edf)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CSV File(*.csv)</source>
        <translation>Fichier CSV(*.csv)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>FHIR Bundle(*.json)</source>
        <translation>Bundle FHIR(*.json)</translation>
    </message>
</context>
<context>
    <name>RecordItemViewBuilder</name>
    <message>
        <location filename="../../presentation/RecordItemViewBuilder.cpp" line="+97"/>
        <location line="+219"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="-217"/>
        <location line="+219"/>
        <location line="+125"/>
        <source>Gender:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <location line="-343"/>
        <location line="+344"/>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <location line="-311"/>
        <location line="+9"/>
        <location line="+31"/>
        <source>QRS:</source>
        <translation>QRS :</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+9"/>
        <location line="+31"/>
        <source>QT/QTc:</source>
        <translation>QT/QTc :</translation>
    </message>
    <message>
        <location line="-25"/>
        <location line="+227"/>
        <source>Lead:</source>
        <translation>Dérivation :</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>Cable:</source>
        <translation>Câble :</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+31"/>
        <source>Duration:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+9"/>
        <location line="+31"/>
        <source>HR:</source>
        <translation>FC :</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Recording incomplete</source>
        <translation>Enregistrement incomplet</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Invalid ECG</source>
        <translation>ECG non valide</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>ST:</source>
        <translation>ST :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bandwidth:</source>
        <translation>Bande passante :</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+191"/>
        <source>Blood Oxygen(SpO2):</source>
        <translation>Oxygène sanguin(SpO2) :</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+197"/>
        <source>Pulse Rate(PR):</source>
        <translation>Fréquence du pouls(FP) :</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>Perfusion Index(PI):</source>
        <translation>Indice de perfusion(PI) :</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+170"/>
        <source>Object temperature:</source>
        <translation>Température de l&apos;objet :</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>Body temperature:</source>
        <translation>Température corporelle :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Steps:</source>
        <translation>Pas :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total calorie:</source>
        <translation>Calories totales :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fat:</source>
        <translation>Graisses :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total time:</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>SpO2:</source>
        <translation>SpO2 :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PI:</source>
        <translation>PI :</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>patient id:</source>
        <translation>ID patient :</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Temperature:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Total Duration:</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;90% Statistics:</source>
        <translation>Statistiques &lt;90% :</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n baisse, durée totale : %1</numerusform>
            <numerusform>%n baisses, durée totale : %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Average:</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest:</source>
        <translation>Minimum :</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>SYS:</source>
        <translation>SYS :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>DIA:</source>
        <translation>DIA :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>PR:</source>
        <translation>FP :</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>HR/PR:</source>
        <translation>FC/FP :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>SpO2/PI:</source>
        <translation>SpO2/PI :</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+24"/>
        <source>Body Temperature:</source>
        <translation>Température corporelle :</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+23"/>
        <source>Blood Glocose:</source>
        <translation>Glycémie :</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Note:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Blood Pressure: SYS/DIA</source>
        <translation>Tension artérielle : SYS/DIA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Patient Name:</source>
        <translation>Nom du patient :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total Time:</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Male</source>
        <translation>Homme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Female</source>
        <translation>Femme</translation>
    </message>
</context>
<context>
    <name>RecordListCaption</name>
    <message>
        <location filename="../../presentation/RecordListCaption.cpp" line="+19"/>
        <source>1 record</source>
        <translation>1 mesure</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n records</source>
        <translation>
            <numerusform>%n mesure</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 of %n records</source>
        <translation>
            <numerusform>%1 sur %n mesure</numerusform>
            <numerusform>%1 sur %n mesures</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>RecordListController</name>
    <message>
        <location filename="../../ui/records/RecordListController.cpp" line="+140"/>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>RecordListCsv</name>
    <message>
        <location filename="../../export/RecordListCsv.cpp" line="+101"/>
        <source>no device %1 is stored</source>
        <translation>aucun appareil %1 n&apos;est enregistré</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the records of type %1 could not be read</source>
        <translation>les mesures de type %1 n&apos;ont pas pu être lues</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result</source>
        <translation>Résultat</translation>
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
        <translation>Message</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>The selected records have no waveform to report.</source>
        <translation>Les mesures sélectionnées ne comportent aucun tracé pour un rapport.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF File(*.pdf)</source>
        <translation>Fichier PDF(*.pdf)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saving %1 ...</source>
        <translation>Enregistrement de %1 ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>create pdf failed</source>
        <translation>Échec de la création du PDF</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Print failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select directory</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Saving the Holter reports ...</source>
        <translation>Enregistrement des rapports Holter ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create PDF file failed.</source>
        <translation>Échec de la création du fichier PDF.</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <location filename="../../report/ReportDocument.cpp" line="+79"/>
        <source>%1 Report %2</source>
        <translation>%1 Rapport %2</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <location filename="../../report/ReportHelper.cpp" line="+22"/>
        <source>Fast heart rate, tachycardia</source>
        <translation>Fréquence cardiaque rapide, tachycardie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow heart rate, bradycardia</source>
        <translation>Fréquence cardiaque lente, bradycardie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QRS interval is too wide</source>
        <translation>Complexe QRS élargi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST segment elevation</source>
        <translation>Sus-décalage du segment ST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST segment depression</source>
        <translation>Sous-décalage du segment ST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular heartbeat</source>
        <translation>Rythme cardiaque irrégulier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspected Premature Beat(PVC)</source>
        <translation>Extrasystole suspectée(PVC)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Suspected Heartbeat Pause</source>
        <translation>Pause cardiaque suspectée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspected Atrial Fibrillation (AF)</source>
        <translation>Fibrillation atriale suspectée (FA)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTc interval prolongation</source>
        <translation>Allongement de l&apos;intervalle QTc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTc interval is too short</source>
        <translation>Intervalle QTc trop court</translation>
    </message>
    <message>
        <location line="+178"/>
        <location line="+12"/>
        <location line="+5"/>
        <source>Invalid ECG</source>
        <translation>ECG non valide</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Regular electrocardiogram(ECG)</source>
        <translation>Électrocardiogramme régulier(ECG)</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+14"/>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+13"/>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Gender:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+13"/>
        <location line="+14"/>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+8"/>
        <source>Remarks: </source>
        <translation>Remarques : </translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+8"/>
        <source>Measuring Time:</source>
        <translation>Heure de mesure :</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+11"/>
        <source>Bandwidth:</source>
        <translation>Bande passante :</translation>
    </message>
    <message>
        <location line="-10"/>
        <location filename="../../report/ReportItemLines.cpp" line="+19"/>
        <source>HR:</source>
        <translation>FC :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <location filename="../../report/ReportItemLines.cpp" line="+1"/>
        <location line="+7"/>
        <source>QRS:</source>
        <translation>QRS :</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <location filename="../../report/ReportItemLines.cpp" line="-6"/>
        <location line="+7"/>
        <source>QT/QTc:</source>
        <translation>QT/QTc :</translation>
    </message>
    <message>
        <location line="-38"/>
        <source>ST:</source>
        <translation>ST :</translation>
    </message>
    <message>
        <location filename="../../report/ReportItemLines.cpp" line="-6"/>
        <location line="+7"/>
        <source>SpO2:</source>
        <translation>SpO2 :</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>PI:</source>
        <translation>PI :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Lead:</source>
        <translation>Dérivation :</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Cable:</source>
        <translation>Câble :</translation>
    </message>
    <message>
        <location filename="../../report/ReportHelper.cpp" line="+10"/>
        <source>Paitent ID:</source>
        <translation>ID patient :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ECG Bandwidth:</source>
        <translation>Bande passante ECG :</translation>
    </message>
    <message>
        <location filename="../../report/ReportItemLines.cpp" line="+1"/>
        <source>Pulse Rate:</source>
        <translation>Fréquence du pouls :</translation>
    </message>
    <message>
        <location filename="../../report/ReportHelper.cpp" line="+26"/>
        <location filename="../../report/ReportItemLines.cpp" line="+4"/>
        <source>Temperature:</source>
        <translation>Température :</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Birthday:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight:</source>
        <translation>Poids :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TestTime:</source>
        <translation>Heure de mesure :</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <location line="+48"/>
        <source>ECG:</source>
        <translation>ECG :</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>FingerPulse:</source>
        <translation>Pouls au doigt :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxi:</source>
        <translation>Oxymétrie :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SYS/DIA:</source>
        <translation>SYS/DIA :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glucose:</source>
        <translation>Glycémie :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note:</source>
        <translation>Note :</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+48"/>
        <location line="+9"/>
        <source>Result:</source>
        <translation>Résultat :</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Doctor:</source>
        <translation>Médecin :</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../report/ReportPageParts.cpp" line="+123"/>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <location filename="../../report/ReportPageParts.cpp" line="-13"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Physician:</source>
        <translation>Médecin :</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 mm/s   %2 mm/mV   Lead: %3</source>
        <translation>%1 mm/s   %2 mm/mV   Dérivation : %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1   SN: %2</source>
        <translation>%1   SN : %2</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message>
        <location filename="../../ui/report/ReportPrinter.cpp" line="+38"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Printing ...</source>
        <translation>Impression ...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <location filename="../../ui/report/ReportViewer.ui" line="+14"/>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Edit information</source>
        <translation>Modifier les informations</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit report</source>
        <translation>Modifier le rapport</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Analysis wave</source>
        <translation>Analyse du tracé</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as JPG file</source>
        <translation>Enregistrer en JPG</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>EDF+</source>
        <translation>EDF+</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export the ECG as an EDF+ file</source>
        <translation>Exporter l&apos;ECG dans un fichier EDF+</translation>
    </message>
    <message>
        <location filename="../../ui/report/ReportViewer.cpp" line="+83"/>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF File(*.pdf)</source>
        <translation>Fichier PDF(*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+14"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>create pdf failed</source>
        <translation>Échec de la création du PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>Saving %1 ...</source>
        <translation>Enregistrement de %1 ...</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save JPG file failed.</source>
        <translation>Échec de l&apos;enregistrement du fichier JPG.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fail to save</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <location filename="../../presentation/ResultTexts.cpp" line="+17"/>
        <source>High Heart Rate</source>
        <translation>Fréquence cardiaque élevée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Heart Rate</source>
        <translation>Fréquence cardiaque basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High QRS Value</source>
        <translation>Valeur QRS élevée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High ST Value</source>
        <translation>Valeur ST élevée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low ST Value</source>
        <translation>Valeur ST basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular ECG Rhythm</source>
        <translation>Rythme ECG irrégulier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspected Premature Beat</source>
        <translation>Extrasystole suspectée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Abnormalities</source>
        <translation>Aucune anomalie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed Beat</source>
        <translation>Battement manqué</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accidental VPB</source>
        <translation>ESV isolée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB Trigeminy</source>
        <translation>Trigéminisme ventriculaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB Bigeminy</source>
        <translation>Bigéminisme ventriculaire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB Couple</source>
        <translation>Doublet d&apos;ESV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB runs of 3</source>
        <translation>Salve de 3 ESV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB runs of 4</source>
        <translation>Salve de 4 ESV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB RonT</source>
        <translation>ESV R sur T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bradycardia</source>
        <translation>Bradycardie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tachycardia</source>
        <translation>Tachycardie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrhythmia</source>
        <translation>Arythmie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST Elevation</source>
        <translation>Sus-décalage ST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST Depression</source>
        <translation>Sous-décalage ST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AFib</source>
        <translation>FA</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normal Blood Oxygen</source>
        <translation>Oxygène sanguin normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Blood Oxygen</source>
        <translation>Oxygène sanguin bas</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Normal body temperature</source>
        <translation>Température corporelle normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal body temperature</source>
        <translation>Température corporelle anormale</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No abnormalities detected</source>
        <translation>Aucune anomalie détectée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood Oxygen drops detected</source>
        <translation>Baisses de l&apos;oxygène sanguin détectées</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>MODE I</source>
        <translation>MODE I</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>MODE II</source>
        <translation>MODE II</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+2"/>
        <source>LEAD I</source>
        <translation>DÉRIVATION I</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+2"/>
        <source>LEAD II</source>
        <translation>DÉRIVATION II</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>LEAD Lumo</source>
        <translation>DÉRIVATION Lumo</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Lead I</source>
        <translation>Dérivation I</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <location line="+1"/>
        <source>Lead II</source>
        <translation>Dérivation II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chest Lead</source>
        <translation>Dérivation thoracique</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Low range blood glucose</source>
        <translation>Glycémie basse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>normal range blood glucose</source>
        <translation>Glycémie normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High range blood glucose</source>
        <translation>Glycémie élevée</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Regular ECG Rhythm</source>
        <translation>Rythme ECG régulier</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+63"/>
        <location line="+6"/>
        <location line="+15"/>
        <source>Unable to Analyze</source>
        <translation>Analyse impossible</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Poor signal</source>
        <translation>Signal médiocre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poor pulse signal</source>
        <translation>Signal de pouls médiocre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular heart beat</source>
        <translation>Rythme cardiaque régulier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Irregular heart beat</source>
        <translation>Rythme cardiaque irrégulier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast heart rate</source>
        <translation>Fréquence cardiaque rapide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow heart rate</source>
        <translation>Fréquence cardiaque lente</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Normal range blood pressure</source>
        <translation>Tension artérielle normale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High range blood pressure</source>
        <translation>Tension artérielle élevée</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Unable to analyze</source>
        <translation>Analyse impossible</translation>
    </message>
</context>
<context>
    <name>SetDataDirDlg</name>
    <message>
        <location filename="../../ui/SetDataDirDlg.ui" line="+9"/>
        <source>Data directory</source>
        <translation>Dossier des données</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data saved in:</source>
        <translation>Données enregistrées dans :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import device folders (&quot;Kelvo_...&quot;) from:</source>
        <translation>Importer les dossiers d&apos;appareil (&quot;Kelvo_...&quot;) depuis :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Earlier installation</source>
        <translation>Installation précédente</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folders (separated by &quot;;&quot;)</source>
        <translation>Dossiers (séparés par &quot;;&quot;)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location filename="../../ui/SetDataDirDlg.cpp" line="+39"/>
        <source>Zevuvuz</source>
        <translation>Zevuvuz</translation>
    </message>
    <message>
        <location filename="../../ui/SetDataDirDlg.ui" line="+5"/>
        <source>Detect</source>
        <translation>Détecter</translation>
    </message>
    <message>
        <location filename="../../ui/SetDataDirDlg.cpp" line="+27"/>
        <location line="+43"/>
        <location line="+19"/>
        <location line="+39"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Create directory failed.</source>
        <translation>Échec de la création du dossier.</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>%1: %n records stored</source>
        <translation>
            <numerusform>%1 : %n mesure enregistrée</numerusform>
            <numerusform>%1 : %n mesures enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The records stored so far stay in %1 and are not shown while the data directory is %2. To take them along, choose the new folder in the settings instead: they are moved there.

Use %2 as the data directory?</source>
        <translation>Les mesures enregistrées jusqu&apos;ici restent dans %1 et ne sont pas affichées tant que le dossier des données est %2. Pour les conserver, choisissez plutôt le nouveau dossier dans les paramètres : elles y seront déplacées.

Utiliser %2 comme dossier des données ?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 cannot be used now:
%2</source>
        <translation>%1 n&apos;est pas utilisable pour le moment :
%2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Not everything could be imported; the rest was:
%1</source>
        <translation>Tout n&apos;a pas pu être importé ; pour le reste :
%1</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <location filename="../../ui/SettingDlg.ui" line="+9"/>
        <source>Setting</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tips:After modifying the language, restart the software.</source>
        <translation>Conseil : après avoir changé la langue, redémarrez le logiciel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data saved in:</source>
        <translation>Données enregistrées dans :</translation>
    </message>
    <message>
        <location filename="../../ui/SettingDlg.cpp" line="+77"/>
        <source>Zevuvuz</source>
        <translation>Zevuvuz</translation>
    </message>
    <message>
        <location filename="../../ui/SettingDlg.ui" line="+10"/>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Raw archive at most:</source>
        <translation>Archive brute, au plus :</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The oldest downloads kept as they came are removed beyond this size, never one holding the only copy of a record.</source>
        <translation>Au-delà de cette taille, les téléchargements bruts les plus anciens sont supprimés, mais jamais un téléchargement contenant la seule copie d&apos;une mesure.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no limit</source>
        <translation>sans limite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> MiB</source>
        <translation> Mio</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Distance unit:</source>
        <translation>Unité de distance :</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Temperature:</source>
        <translation>Température :</translation>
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
        <translation>Tenir un journal des échanges avec les appareils (pour l&apos;assistance)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes every report exchanged with a monitor into wire.log in the data directory; the support bundle includes it.</source>
        <translation>Enregistre chaque trame échangée avec un appareil dans wire.log, dans le dossier des données ; le dossier d&apos;assistance l&apos;inclut.</translation>
    </message>
    <message>
        <location filename="../../ui/SettingDlg.cpp" line="+43"/>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+48"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Can not select subdirectory.</source>
        <translation>Impossible de choisir un sous-dossier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder already holds files of the same names; choose an empty folder.</source>
        <translation>Le dossier contient déjà des fichiers portant les mêmes noms ; choisissez un dossier vide.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be made.</source>
        <translation>Impossible de créer le dossier.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The data could not be moved; everything stays in %1.
%2</source>
        <translation>Les données n&apos;ont pas pu être déplacées ; tout reste dans %1.
%2</translation>
    </message>
</context>
<context>
    <name>SlmReportHelper</name>
    <message>
        <location filename="../../report/SlmReportHelper.cpp" line="+49"/>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gender:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remarks:</source>
        <translation>Remarques :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measuring Time:</source>
        <translation>Heure de mesure :</translation>
    </message>
    <message>
        <location filename="../../report/ReportItemLines.cpp" line="+3"/>
        <source>Total Duration:</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;90% Statistics:</source>
        <translation>Statistiques &lt;90% :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average:</source>
        <translation>Moyenne :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest:</source>
        <translation>Minimum :</translation>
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
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create file failed.</source>
        <translation>Échec de la création du fichier.</translation>
    </message>
</context>
<context>
    <name>SoundPlay</name>
    <message>
        <location filename="../../ui/records/SoundPlay.cpp" line="+27"/>
        <source>The voice note could not be played: its file is missing.</source>
        <translation>La note vocale n&apos;a pas pu être lue : son fichier est manquant.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No audio output is available on this computer: the voice note cannot be played.</source>
        <translation>Aucune sortie audio n&apos;est disponible sur cet ordinateur : la note vocale ne peut pas être lue.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The voice note could not be played: %1</source>
        <translation>La note vocale n&apos;a pas pu être lue : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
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
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the database could not be kept before it is replaced</source>
        <translation>la base de données n&apos;a pas pu être conservée avant son remplacement</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a file</source>
        <translation>%1 n&apos;est pas un fichier</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be opened as a database</source>
        <translation>%1 ne peut pas être ouvert comme base de données</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is not a sound database</source>
        <translation>%1 n&apos;est pas une base de données intègre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a record store of this program</source>
        <translation>%1 n&apos;est pas une base de mesures de ce programme</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was made by a newer version of the program (schema %2)</source>
        <translation>%1 a été créé par une version plus récente du programme (schéma %2)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the database&apos;s write-ahead log is not folded in; close every program using it</source>
        <translation>le journal d&apos;écriture anticipée de la base de données n&apos;est pas intégré ; fermez tous les programmes qui l&apos;utilisent</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be replaced</source>
        <translation>%1 n&apos;a pas pu être remplacé</translation>
    </message>
</context>
<context>
    <name>SummaryDlg</name>
    <message>
        <location filename="../../ui/holter/SummaryDlg.ui" line="+6"/>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Information</source>
        <translation>Informations patient</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Patient Name:</source>
        <translation>Nom du patient :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gender:</source>
        <translation>Sexe :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date of Birth:</source>
        <translation>Date de naissance :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yyyy-MM-dd</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Physician:</source>
        <translation>Médecin :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Indications:</source>
        <translation>Indications :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comments:</source>
        <translation>Commentaires :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording Information</source>
        <translation>Informations sur l&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record Date:</source>
        <translation>Date d&apos;enregistrement :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lead:</source>
        <translation>Dérivation :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Strips:</source>
        <translation>Nombre de tracés :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Time:</source>
        <translation>Durée totale :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General Summary</source>
        <translation>Résumé général</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max HR:</source>
        <translation>FC max. :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Min HR:</source>
        <translation>FC min. :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avg HR:</source>
        <translation>FC moy. :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QRS Complexes:</source>
        <translation>Complexes QRS :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PVCs:</source>
        <translation>PVCs :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause(&gt;3s)</source>
        <translation>Pause(&gt;3s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart Rate Variability</source>
        <translation>Variabilité de la fréquence cardiaque</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MEAN:</source>
        <translation>MOYENNE :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SDNN:</source>
        <translation>SDNN :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RMSSD:</source>
        <translation>RMSSD :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PNN50:</source>
        <translation>PNN50 :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strips Screening</source>
        <translation>Filtrage des tracés</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 strips found</source>
        <translation>0 tracé trouvé</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/holter/SummaryDlg.cpp" line="+117"/>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View all ECG</source>
        <translation>Voir tout l&apos;ECG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Holter ECG Report</source>
        <translation>Rapport ECG Holter</translation>
    </message>
    <message>
        <location filename="../../ui/holter/SummaryDlg.cpp" line="-91"/>
        <location line="+1"/>
        <source>not set</source>
        <translation>non renseigné</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fail to save</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
</context>
<context>
    <name>SyncDlg</name>
    <message>
        <location filename="../../ui/SyncDlg.ui" line="+14"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Connected monitors</source>
        <translation>Appareils connectés</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No monitor connected. Plug a monitor into a USB port: it shows here within a few seconds.</source>
        <translation>Aucun appareil connecté. Branchez un appareil sur un port USB : il apparaît ici en quelques secondes.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Refresh Device List</source>
        <translation>Actualiser la liste des appareils</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Download every attached monitor in turn</source>
        <translation>Télécharger les données de chaque appareil connecté, l&apos;un après l&apos;autre</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download all</source>
        <translation>Tout télécharger</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download all device files</source>
        <translation>Télécharger tous les fichiers de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../../ui/SyncDlg.cpp" line="+115"/>
        <source>%1 was disconnected; the download failed.</source>
        <translation>%1 a été déconnecté ; le téléchargement a échoué.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select a monitor and press Download.</source>
        <translation>Sélectionnez un appareil et cliquez sur Télécharger.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 was disconnected; it was not downloaded.</source>
        <translation>%1 a été déconnecté ; rien n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Downloading %1...</source>
        <translation>Téléchargement de %1...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Storing the records of %1...</source>
        <translation>Enregistrement des mesures de %1...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message numerus="yes">
        <location line="+25"/>
        <source>%1: records %2; files kept: %n</source>
        <translation>
            <numerusform>%1 : mesures %2 ; fichiers conservés : %n</numerusform>
            <numerusform>%1 : mesures %2 ; fichiers conservés : %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: records %2 (%3); files kept: %n</source>
        <translation>
            <numerusform>%1 : mesures %2 (%3) ; fichiers conservés : %n</numerusform>
            <numerusform>%1 : mesures %2 (%3) ; fichiers conservés : %n</numerusform>
        </translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
</context>
<context>
    <name>SyncMessages</name>
    <message>
        <location filename="../../sync/DataDirMoveJournal.cpp" line="+216"/>
        <source>the journal of the move could not be written</source>
        <translation>le journal du déplacement n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the journal of a move, %1, cannot be read</source>
        <translation>le journal d&apos;un déplacement, %1, est illisible</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 could not be put back into %2</source>
        <translation>%1 n&apos;a pas pu être remis dans %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the old database %1 could not be removed</source>
        <translation>l&apos;ancienne base de données %1 n&apos;a pas pu être supprimée</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the data directory %1 is being moved by another process; try again when it has ended</source>
        <translation>le dossier des données %1 est en cours de déplacement par un autre processus ; réessayez lorsque celui-ci sera terminé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a move of the data directory %1 was cut off, and another process uses it; close it and try again</source>
        <translation>un déplacement du dossier des données %1 a été interrompu et un autre processus l&apos;utilise ; fermez ce processus et réessayez</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a move of the data directory from %1 to %2 was cut off and could not be completed: %3</source>
        <translation>un déplacement du dossier des données de %1 vers %2 a été interrompu et n&apos;a pas pu être terminé : %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a move of the data directory from %1 to %2 was cut off and could not be undone: %3</source>
        <translation>un déplacement du dossier des données de %1 vers %2 a été interrompu et n&apos;a pas pu être annulé : %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a move of the data directory cut off earlier was completed: the data are in %1</source>
        <translation>un déplacement du dossier des données interrompu auparavant a été terminé : les données se trouvent dans %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a move of the data directory cut off earlier was undone: the data are in %1</source>
        <translation>un déplacement du dossier des données interrompu auparavant a été annulé : les données se trouvent dans %1</translation>
    </message>
    <message>
        <location filename="../../sync/DownloadImporter.cpp" line="+30"/>
        <source>%1 could not be written; nothing was stored</source>
        <translation>%1 n&apos;a pas pu être écrit ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../sync/ImportModel.cpp" line="+250"/>
        <source>%1 holds no readable %2</source>
        <translation>%1 ne contient aucun fichier %2 lisible</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the serial number &quot;%1&quot; in %2 is not acceptable</source>
        <translation>le numéro de série &quot;%1&quot; dans %2 n&apos;est pas acceptable</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../sync/ImportModel.cpp" line="+28"/>
        <location filename="../../sync/Rd70RecordImporter.cpp" line="+44"/>
        <source>the device %1 could not be stored</source>
        <translation>l&apos;appareil %1 n&apos;a pas pu être enregistré</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../sync/ImportModel.cpp" line="-9"/>
        <source>%1; nothing was stored</source>
        <translation>%1 ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+23"/>
        <source>the device folder of %1 could not be made in %2</source>
        <translation>le dossier d&apos;appareil de %1 n&apos;a pas pu être créé dans %2</translation>
    </message>
    <message>
        <location filename="../../sync/DownloadSession.cpp" line="+115"/>
        <source>the monitor went away during the download; nothing was stored</source>
        <translation>l&apos;appareil a été déconnecté pendant le téléchargement ; rien n&apos;a été enregistré</translation>
    </message>
    <message>
        <location filename="../../sync/ImportModel.cpp" line="-10"/>
        <source>%1: the serial number &quot;%2&quot; is not acceptable, folder skipped</source>
        <translation>%1 : le numéro de série &quot;%2&quot; n&apos;est pas acceptable, dossier ignoré</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>%n file(s) could not be copied into the data directory: %1</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être copié dans le dossier des données : %1</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être copiés dans le dossier des données : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n file(s) could not be read: %1</source>
        <translation>
            <numerusform>%n fichier n&apos;a pas pu être lu : %1</numerusform>
            <numerusform>%n fichiers n&apos;ont pas pu être lus : %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1 is gone, not copied</source>
        <translation>%1 n&apos;existe plus, non copié</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 could not be copied to %2: %3</source>
        <translation>%1 n&apos;a pas pu être copié vers %2 : %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 differs from %2, which could not be set aside</source>
        <translation>%1 diffère de %2, qui n&apos;a pas pu être mis de côté</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be renamed to %2</source>
        <translation>%1 n&apos;a pas pu être renommé en %2</translation>
    </message>
    <message>
        <location filename="../../sync/MoveFileThread.cpp" line="+145"/>
        <source>%1 lies inside the data directory</source>
        <translation>%1 se trouve dans le dossier des données</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be made</source>
        <translation>%1 ne peut pas être créé</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>another process (kelvo-cli or the program) uses %1; try again when it has ended</source>
        <translation>un autre processus (kelvo-cli ou le programme) utilise %1 ; réessayez lorsque celui-ci sera terminé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be locked for the move</source>
        <translation>%1 ne peut pas être verrouillé pour le déplacement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a move cut off earlier is not settled yet; start kelvo-cli once to settle it</source>
        <translation>un déplacement interrompu auparavant n&apos;est pas encore réglé ; lancez kelvo-cli une fois pour le régler</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+50"/>
        <location filename="../../sync/Rd70RecordImporter.cpp" line="+6"/>
        <source>the folder %1 could not be made</source>
        <translation>le dossier %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+47"/>
        <source>%1 could not be moved to %2</source>
        <translation>%1 n&apos;a pas pu être déplacé vers %2</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>config.ini could not be written</source>
        <translation>config.ini n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <location filename="../../db/DatabaseCopy.cpp" line="+77"/>
        <source>the database could not be opened for the copy</source>
        <translation>la base de données n&apos;a pas pu être ouverte pour la copie</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the database could not be copied: %1</source>
        <translation>la base de données n&apos;a pas pu être copiée : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the copy of the database does not hold the same records</source>
        <translation>la copie de la base de données ne contient pas les mêmes mesures</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copy of the database could not be flushed to the disk</source>
        <translation>la copie de la base de données n&apos;a pas pu être écrite sur le disque</translation>
    </message>
    <message>
        <location filename="../../sync/MoveFileThread.cpp" line="+50"/>
        <source>the database could not be copied to %1</source>
        <translation>la base de données n&apos;a pas pu être copiée vers %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copied database could not be opened</source>
        <translation>la base de données copiée n&apos;a pas pu être ouverte</translation>
    </message>
    <message>
        <location filename="../../sync/Rd70RecordImporter.cpp" line="+38"/>
        <source>the records of %1 could not be stored; see the log</source>
        <translation>les mesures de %1 n&apos;ont pas pu être enregistrées ; voir le journal</translation>
    </message>
    <message>
        <location filename="../../sync/SupportBundle.cpp" line="+222"/>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>TrendBuilder</name>
    <message>
        <location filename="../../presentation/TrendSeries.cpp" line="+21"/>
        <source>Blood pressure</source>
        <translation>Tension artérielle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood glucose</source>
        <translation>Glycémie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood oxygen (SpO2)</source>
        <translation>Oxygène sanguin (SpO2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse rate</source>
        <translation>Fréquence du pouls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body temperature</source>
        <translation>Température corporelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps</source>
        <translation>Pas</translation>
    </message>
    <message>
        <location line="+288"/>
        <source>steps</source>
        <translation>pas</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Readings: %1</source>
        <translation>Mesures : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mean: %1</source>
        <translation>Moyenne : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest: %1</source>
        <translation>Minimum : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest: %1</source>
        <translation>Maximum : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At or above %1/%2 mmHg: %3%</source>
        <translation>Supérieure ou égale à %1/%2 mmHg : %3%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the normal range (%1–%2 mmol/L): %3%</source>
        <translation>Dans la plage normale (%1–%2 mmol/L) : %3%</translation>
    </message>
</context>
<context>
    <name>TrendDialog</name>
    <message>
        <location filename="../../ui/report/TrendDialog.ui" line="+14"/>
        <location filename="../../ui/report/TrendDialog.cpp" line="+309"/>
        <location line="+2"/>
        <source>Trends</source>
        <translation>Tendances</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Period:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+20"/>
        <source>yyyy-MM-dd</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>to</source>
        <translation>au</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../../ui/report/TrendDialog.cpp" line="-277"/>
        <source>Last week</source>
        <translation>Dernière semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last month</source>
        <translation>Dernier mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 3 months</source>
        <translation>3 derniers mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last year</source>
        <translation>Dernière année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Normal range</source>
        <translation>Plage normale</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Reading the records...</source>
        <translation>Lecture des mesures...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Record of %1: it has no report to open</source>
        <translation>Mesure du %1 : aucun rapport à ouvrir</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>No readings in this period</source>
        <translation>Aucune mesure sur cette période</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Record of %1</source>
        <translation>Mesure du %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>_Trends.pdf</source>
        <translation>_Tendances.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
</context>
<context>
    <name>TrendPatientBlock</name>
    <message>
        <location filename="../../presentation/TrendPatientBlock.cpp" line="+5"/>
        <source>Patient: %1</source>
        <translation>Patient : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medical ID: %1</source>
        <translation>ID médical : %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitors: %1</source>
        <translation>Appareils : %1</translation>
    </message>
</context>
<context>
    <name>TrendReport</name>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="-63"/>
        <location filename="../../cli/TrendCommand.cpp" line="+211"/>
        <source>Device: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../cli/TrendCommand.cpp" line="+5"/>
        <source>User: %1</source>
        <translation>Utilisateur : %1</translation>
    </message>
    <message>
        <location filename="../../report/TrendReportHelper.cpp" line="+30"/>
        <source>Trends</source>
        <translation>Tendances</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Period: %1</source>
        <translation>Période : %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No readings in this period</source>
        <translation>Aucune mesure sur cette période</translation>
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
        <translation>Enregistreur ECG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse Oximeter</source>
        <translation>Oxymètre de pouls</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermometer</source>
        <translation>Thermomètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep Monitor</source>
        <translation>Moniteur de sommeil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pedometer</source>
        <translation>Podomètre</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Blood Pressure</source>
        <translation>Tension artérielle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daily Check</source>
        <translation>Contrôle quotidien</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot Check</source>
        <translation>Contrôle ponctuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ECG Holter</source>
        <translation>ECG Holter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Blood Glucose</source>
        <translation>Glycémie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi Test</source>
        <translation>Test multiple</translation>
    </message>
</context>
<context>
    <name>ViewAllEcgDlg</name>
    <message>
        <location filename="../../ui/holter/ViewAllEcgDlg.ui" line="+6"/>
        <source>View all ECG</source>
        <translation>Voir tout l&apos;ECG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Prev page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
</context>
<context>
    <name>XDumper2</name>
    <message>
        <location filename="../../device/XDumper2.cpp" line="+56"/>
        <source>the cable was pulled while reading %1</source>
        <translation>le câble a été débranché lors de la lecture de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the download was stopped while reading %1</source>
        <translation>le téléchargement a été arrêté lors de la lecture de %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the monitor stopped answering while reading %1</source>
        <translation>l&apos;appareil a cessé de répondre lors de la lecture de %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 could not be written</source>
        <translation>%1 n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>the number of files</source>
        <translation>la quantité de fichiers</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the monitor refused to count its files (acknowledge %1)</source>
        <translation>l&apos;appareil a refusé de compter ses fichiers (acquittement %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the monitor reported %1 files</source>
        <translation>l&apos;appareil a signalé %1 fichiers</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+80"/>
        <source>the file name %1 is too long for the monitor</source>
        <translation>le nom de fichier %1 est trop long pour l&apos;appareil</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+95"/>
        <source>the monitor refused the data of %1 (acknowledge %2)</source>
        <translation>l&apos;appareil a refusé les données de %1 (acquittement %2)</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>%1 blocks per reply is more than the monitor sends</source>
        <translation>%1 blocs par réponse dépassent ce que l&apos;appareil envoie</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the monitor has no %1</source>
        <translation>l&apos;appareil ne contient pas %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the monitor reported an impossible size of %1</source>
        <translation>l&apos;appareil a signalé une taille impossible pour %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+62"/>
        <source>Permission denied</source>
        <translation>Autorisation refusée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges</source>
        <translation>Veuillez relancer le logiciel avec des droits d&apos;administrateur</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+55"/>
        <source>Records unavailable</source>
        <translation>Mesures indisponibles</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>The record database %1 could not be opened.</source>
        <translation>La base de données des mesures %1 n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The data directory cannot be used now: %1</source>
        <translation>Le dossier des données n&apos;est pas utilisable pour le moment : %1</translation>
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
        <translation>Rapport</translation>
    </message>
</context>
</TS>
