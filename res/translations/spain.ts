<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Aboutme</name>
    <message>
        <location filename="../../ui/Aboutme.ui" line="+9"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../ui/Aboutme.cpp" line="+83"/>
        <source>For the review of measurements; it does not replace a physician&apos;s diagnosis.</source>
        <translation>Para la revisión de las mediciones; no sustituye el diagnóstico de un médico.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Welbra PC v1.0.0</source>
        <translation>Welbra PC v1.0.0</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Include patient data</source>
        <translation>Incluir los datos de los pacientes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save support bundle…</source>
        <translation>Guardar paquete de soporte…</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Save support bundle</source>
        <translation>Guardar paquete de soporte</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Support bundle (*.tar)</source>
        <translation>Paquete de soporte (*.tar)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The support bundle could not be saved.</source>
        <translation>No se pudo guardar el paquete de soporte.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The support bundle was saved to %1.</source>
        <translation>El paquete de soporte se guardó en %1.</translation>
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
        <translation>ya se está ejecutando...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>OK</source>
        <comment>zh_cn_ver</comment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ArchiveRebuild</name>
    <message>
        <location filename="../../sync/ArchiveRebuild.cpp" line="+83"/>
        <source>%1 is not an empty folder; nothing was rebuilt</source>
        <translation>%1 no es una carpeta vacía; no se reconstruyó nada</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the rebuild must go into a folder of its own</source>
        <translation>la reconstrucción debe hacerse en una carpeta propia</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be made</source>
        <translation>no se pudo crear %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>no folder could be made in %1</source>
        <translation>no se pudo crear ninguna carpeta en %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be copied</source>
        <translation>no se pudo copiar %1</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <location filename="../../common/utility/AtomicFile.cpp" line="+46"/>
        <source>the file on the disk came out shorter than written</source>
        <translation>el archivo en el disco quedó más corto de lo escrito</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 could not be written: %2</source>
        <translation>no se pudo escribir %1: %2</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>it is a link to nothing</source>
        <translation>es un enlace que no apunta a nada</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+155"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="-141"/>
        <source>it can only be written once</source>
        <translation>solo se puede escribir una vez</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>it was not opened</source>
        <translation>no se abrió</translation>
    </message>
</context>
<context>
    <name>CheckDispController</name>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+154"/>
        <source>Delete %1 item: %2 ?</source>
        <translation>¿Eliminar el registro %1: %2?</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+33"/>
        <location line="+13"/>
        <location line="+61"/>
        <location line="+46"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-152"/>
        <source>The record could not be deleted.</source>
        <translation>No se pudo eliminar el registro.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The report of this record is not available yet.</source>
        <translation>El informe de este registro aún no está disponible.</translation>
    </message>
    <message>
        <location filename="../../presentation/DailyCheckFilterKeys.cpp" line="+156"/>
        <source>All Results</source>
        <translation>Todos los resultados</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>All Users</source>
        <translation>Todos los usuarios</translation>
    </message>
</context>
<context>
    <name>CheckItemBase</name>
    <message>
        <location filename="../../ui/records/CheckItemBase.cpp" line="+168"/>
        <source>Playing the voice note</source>
        <translation>Reproduciendo la nota de voz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play the voice note</source>
        <translation>Reproducir la nota de voz</translation>
    </message>
</context>
<context>
    <name>DeleteQuestion</name>
    <message>
        <location filename="../../presentation/DeleteQuestion.cpp" line="+7"/>
        <source>Delete all %1 of the device %2?
This cannot be undone.</source>
        <translation>¿Eliminar todos los registros del dispositivo %2 (%1)?
Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete all %1 of %2?
This cannot be undone.</source>
        <translation>¿Eliminar todos los registros de %2 (%1)?
Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the selected record</source>
        <translation>el registro seleccionado</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>the %n selected records</source>
        <translation>
            <numerusform>el %n registro seleccionado</numerusform>
            <numerusform>los %n registros seleccionados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete %1 of %2?
This cannot be undone.</source>
        <translation>¿Eliminar %1 de %2?
Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Delete the record of %1 (%2)?
This cannot be undone.</source>
        <translation>¿Eliminar el registro de %1 (%2)?
Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete the patient %1 and their %2 on %3?
This cannot be undone.</source>
        <translation>¿Eliminar al paciente %1 y sus registros (%2) en %3?
Esta acción no se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>DetailReportReview</name>
    <message>
        <location filename="../../ui/holter/DetailReportReview.ui" line="+6"/>
        <source>ECG Report</source>
        <translation>Informe de ECG</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <location filename="../../ui/holter/DetailReportReview.cpp" line="+19"/>
        <source>%1 Report</source>
        <translation>Informe %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Tip</source>
        <translation>Aviso</translation>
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
        <translation>el monitor no está conectado</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>%1 could not be read</source>
        <translation>no se pudo leer %1</translation>
    </message>
</context>
<context>
    <name>DeviceWidget</name>
    <message>
        <location filename="../../ui/DeviceWidget.cpp" line="+47"/>
        <source>Serial Number: %1</source>
        <translation>Número de serie: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: %1</source>
        <translation>Versión de software: %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>State: Connected</source>
        <translation>Estado: conectado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>State: Offline</source>
        <translation>Estado: sin conexión</translation>
    </message>
</context>
<context>
    <name>DialogSeam</name>
    <message>
        <location filename="../../ui/DialogSeam.cpp" line="+102"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DownloadDeviceWidget</name>
    <message>
        <location filename="../../ui/DownloadDeviceWidget.cpp" line="+71"/>
        <source>Waiting for the monitor...</source>
        <translation>Esperando el monitor...</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Serial Number: %1</source>
        <translation>Número de serie: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software Version: %1</source>
        <translation>Versión de software: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+47"/>
        <source>%1 of %n files</source>
        <translation>
            <numerusform>%1 de %n archivo</numerusform>
            <numerusform>%1 de %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading...</source>
        <translation>Descargando...</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Download completed</source>
        <translation>Descarga completada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Download failed</source>
        <translation>Error en la descarga</translation>
    </message>
</context>
<context>
    <name>DownloadImporter</name>
    <message>
        <location filename="../../sync/DownloadImporter.cpp" line="+26"/>
        <source>the download failed; nothing was stored</source>
        <translation>la descarga falló; no se guardó nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the download failed: %1; nothing was stored</source>
        <translation>la descarga falló: %1; no se guardó nada</translation>
    </message>
</context>
<context>
    <name>DownloadStrategy</name>
    <message>
        <location filename="../../device/DownloadStrategy.cpp" line="+21"/>
        <source>this monitor has nothing to download</source>
        <translation>este monitor no tiene nada que descargar</translation>
    </message>
</context>
<context>
    <name>EcgAnalyseDlg</name>
    <message>
        <location filename="../../ui/report/EcgAnalyseDlg.ui" line="+14"/>
        <source>Analysis wave</source>
        <translation>Análisis del trazado</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Hide or show the rulers</source>
        <translation>Mostrar u ocultar las reglas</translation>
    </message>
    <message>
        <location line="+23"/>
        <location filename="../../ui/report/EcgAnalyseDlg.cpp" line="+45"/>
        <location line="+83"/>
        <source>Hide Ruler</source>
        <translation>Ocultar regla</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>maximum</source>
        <translation>máximo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>minimum</source>
        <translation>mínimo</translation>
    </message>
    <message>
        <location filename="../../ui/report/EcgAnalyseDlg.cpp" line="+0"/>
        <source>Show Ruler</source>
        <translation>Mostrar regla</translation>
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
        <translation>Minuto anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Minute</source>
        <translation>Minuto siguiente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous Matched Strip</source>
        <translation>Tira encontrada anterior</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Matched Strip</source>
        <translation>Tira encontrada siguiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ruler</source>
        <translation>Regla</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <location filename="../../ui/report/EditDlg.ui" line="+14"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Patient ID:</source>
        <translation>ID del paciente:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>M/d/yyyy</source>
        <translation>d/M/yyyy</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> cm</source>
        <translation> cm</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Remarks:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Restore data that was last synchronized</source>
        <translation>Restaurar los datos de la última sincronización</translation>
    </message>
    <message>
        <location filename="../../ui/report/EditDlg.cpp" line="+15"/>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>not set</source>
        <translation>no definido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FileFault</name>
    <message>
        <location filename="../../common/utility/FileFault.cpp" line="+18"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the disk quota is used up</source>
        <translation>la cuota de disco está agotada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file is too large for its file system</source>
        <translation>el archivo es demasiado grande para su sistema de archivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the file system is read-only</source>
        <translation>el sistema de archivos es de solo lectura</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>a part of the path is not a folder</source>
        <translation>una parte de la ruta no es una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the name is too long</source>
        <translation>el nombre es demasiado largo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk reported an input/output error</source>
        <translation>el disco notificó un error de entrada/salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>too many files are open</source>
        <translation>hay demasiados archivos abiertos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>out of memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the file came out incomplete</source>
        <translation>el archivo quedó incompleto</translation>
    </message>
</context>
<context>
    <name>HolterReportDocument</name>
    <message>
        <location filename="../../holter/HolterReportDocument.cpp" line="+10"/>
        <source>%1 Holter ECG Report %2</source>
        <translation>%1 Informe de ECG Holter %2</translation>
    </message>
</context>
<context>
    <name>HolterReportHelper</name>
    <message>
        <location filename="../../holter/HolterReportHelper.cpp" line="+108"/>
        <source>Holter ECG Report</source>
        <translation>Informe de ECG Holter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Patient Information</source>
        <translation>Datos del paciente</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+17"/>
        <source>Patient Name:</source>
        <translation>Nombre del paciente:</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Physician:</source>
        <translation>Médico:</translation>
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
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="-20"/>
        <location line="+22"/>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="-22"/>
        <location line="+23"/>
        <source>Indications:</source>
        <translation>Indicaciones:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Recording Information</source>
        <translation>Datos del registro</translation>
    </message>
    <message>
        <location line="-27"/>
        <location line="+28"/>
        <source>Record Date:</source>
        <translation>Fecha de registro:</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+29"/>
        <source>Lead:</source>
        <translation>Derivación:</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+30"/>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+31"/>
        <source>Total Strips:</source>
        <translation>Tiras totales:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 (1 minute)</source>
        <translation>%1 (1 minuto)</translation>
    </message>
    <message>
        <location line="-31"/>
        <location line="+34"/>
        <source>Total Time:</source>
        <translation>Tiempo total:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>General Summary</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <location line="-38"/>
        <location line="+39"/>
        <source>QRS Complex:</source>
        <translation>Complejos QRS:</translation>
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
        <translation>FC media:</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+42"/>
        <source>Pause(&gt;3s):</source>
        <translation>Pausa(&gt;3s):</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+44"/>
        <source>Max HR:</source>
        <translation>FC máx.:</translation>
    </message>
    <message>
        <location line="-43"/>
        <location line="+44"/>
        <source>Min HR:</source>
        <translation>FC mín.:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Heart Rate Variability</source>
        <translation>Variabilidad de la frecuencia cardiaca</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>MEAN:</source>
        <translation>MEDIA:</translation>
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
        <translation>Comentarios</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Patient Name: %1  ID : %2</source>
        <translation>Nombre del paciente: %1  ID: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Record Date: %1</source>
        <translation>Fecha de registro: %1</translation>
    </message>
</context>
<context>
    <name>HolterReportOutput</name>
    <message>
        <location filename="../../ui/holter/HolterReportOutput.cpp" line="+21"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Create PDF file failed.</source>
        <translation>No se pudo crear el archivo PDF.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saving %1 ...</source>
        <translation>Guardando %1 ...</translation>
    </message>
</context>
<context>
    <name>HolterReportViewer</name>
    <message>
        <location filename="../../ui/holter/HolterReportViewer.ui" line="+6"/>
        <source>Holter ECG Report</source>
        <translation>Informe de ECG Holter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>EDF+</source>
        <translation>EDF+</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export the ECG as an EDF+ file</source>
        <translation>Exportar el ECG como archivo EDF+</translation>
    </message>
    <message>
        <location filename="../../ui/holter/HolterReportViewer.cpp" line="+20"/>
        <source>15 minutes per page</source>
        <translation>15 minutos por página</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>30 minutes per page</source>
        <translation>30 minutos por página</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Message</source>
        <translation>Mensaje</translation>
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
        <translation>R-R irregular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
<context>
    <name>HolterStripReportHelper</name>
    <message>
        <location filename="../../holter/HolterStripReportHelper.cpp" line="+53"/>
        <source>ECG Report</source>
        <translation>Informe de ECG</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Patient Information</source>
        <translation>Datos del paciente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Name:</source>
        <translation>Nombre del paciente:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Physician:</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indications:</source>
        <translation>Indicaciones:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Check Time:</source>
        <translation>Hora del examen:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>HR:</source>
        <translation>FC:</translation>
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
        <translation>R-R irregular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause(&gt;3s): Detected</source>
        <translation>Pausa(&gt;3s): detectada</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Comments</source>
        <translation>Comentarios</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
</context>
<context>
    <name>HolterStripTexts</name>
    <message>
        <location filename="../../holter/HolterStripTexts.cpp" line="+15"/>
        <source>HR: %1</source>
        <translation>FC: %1</translation>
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
        <translation>R-R irregular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pause(&gt;3s) : Detected</source>
        <translation>Pausa(&gt;3s) : detectada</translation>
    </message>
</context>
<context>
    <name>HolterSummaryTexts</name>
    <message>
        <location filename="../../holter/HolterSummaryTexts.cpp" line="+18"/>
        <source>%1 (1 minute)</source>
        <translation>%1 (1 minuto)</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n Strips</source>
        <translation>
            <numerusform>%n tira</numerusform>
            <numerusform>%n tiras</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+27"/>
        <source>%n strips found</source>
        <translation>
            <numerusform>%n tira encontrada</numerusform>
            <numerusform>%n tiras encontradas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <location filename="../../sync/ImportSummary.cpp" line="+24"/>
        <source>new %1, changed %2, unchanged %3</source>
        <translation>nuevos %1, modificados %2, sin cambios %3</translation>
    </message>
</context>
<context>
    <name>KelvoProDownloadStrategy</name>
    <message>
        <location filename="../../device/KelvoProDownloadStrategy.cpp" line="+68"/>
        <source>the monitor holds no files</source>
        <translation>el monitor no contiene archivos</translation>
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
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <location line="+7"/>
        <location filename="../../ui/MainWindow.cpp" line="+1"/>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="-2"/>
        <source>Select multiple records using CTRL and SHIFT key</source>
        <translation>Seleccione varios registros con las teclas CTRL y MAYÚS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About me</source>
        <translation>Acerca del programa</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print the selected records (Ctrl+P)</source>
        <translation>Imprimir los registros seleccionados (Ctrl+P)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the selected records as PDF (Ctrl+S)</source>
        <translation>Guardar los registros seleccionados como PDF (Ctrl+S)</translation>
    </message>
    <message>
        <location line="+288"/>
        <source>Data directory: %1</source>
        <translation>Carpeta de datos: %1</translation>
    </message>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+134"/>
        <location line="+6"/>
        <source>Delete all items</source>
        <translation>Eliminar todos los elementos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete selected items</source>
        <translation>Eliminar los elementos seleccionados</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+64"/>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <location line="-44"/>
        <source>Trends...</source>
        <translation>Tendencias...</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="+97"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Recording as EDF+...</source>
        <translation>Registro como EDF+...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>List as CSV...</source>
        <translation>Lista como CSV...</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Selection as FHIR...</source>
        <translation>Selección como FHIR...</translation>
    </message>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+61"/>
        <location line="+41"/>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+41"/>
        <source>Fail to delete: %1</source>
        <translation>No se pudo eliminar: %1</translation>
    </message>
    <message>
        <location filename="../../ui/MainWindow.cpp" line="-162"/>
        <location line="+17"/>
        <location filename="../../ui/records/RecordActions.cpp" line="-23"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+17"/>
        <source>Please wait until the download has ended.</source>
        <translation>Espere a que termine la descarga.</translation>
    </message>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="+1"/>
        <source>No items are selected.</source>
        <translation>No hay ningún elemento seleccionado.</translation>
    </message>
</context>
<context>
    <name>MultiTestDataDecorator</name>
    <message>
        <location filename="../../presentation/MultiTestDataDecorator.cpp" line="+97"/>
        <source>exception temp</source>
        <translation>temperatura anormal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>normal temp</source>
        <translation>temperatura normal</translation>
    </message>
</context>
<context>
    <name>MyMessageBox</name>
    <message>
        <location filename="../../ui/MyMessageBox.cpp" line="+17"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>NoDataWidget</name>
    <message>
        <location filename="../../ui/records/NoDataWidget.ui" line="+34"/>
        <source>No Data</source>
        <translation>Sin datos</translation>
    </message>
</context>
<context>
    <name>NostrelKelvoDevice</name>
    <message>
        <location filename="../../device/NostrelKelvoDevice.cpp" line="+162"/>
        <source>no data directory is set</source>
        <translation>no se ha definido ninguna carpeta de datos</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the monitor&apos;s model %1 cannot be downloaded</source>
        <translation>el modelo de monitor %1 no se puede descargar</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <location filename="../../common/utility/Outcome.cpp" line="+19"/>
        <source>the monitor stopped answering</source>
        <translation>el monitor dejó de responder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>an input/output error</source>
        <translation>un error de entrada/salida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the monitor gave an answer that makes no sense</source>
        <translation>el monitor dio una respuesta sin sentido</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>refused</source>
        <translation>rechazado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cancelled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>permission denied</source>
        <translation>permiso denegado</translation>
    </message>
</context>
<context>
    <name>PatientSearchPanel</name>
    <message>
        <location filename="../../ui/records/PatientSearchPanel.cpp" line="+38"/>
        <source>Search patients: name, medical ID or serial number</source>
        <translation>Buscar pacientes: nombre, ID médico o número de serie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Records from</source>
        <translation>Registros desde</translation>
    </message>
    <message numerus="yes">
        <location line="+108"/>
        <source>%1 (medical ID: %2)
%3 · %n record(s) · last %4</source>
        <translation>
            <numerusform>%1 (ID médico: %2)
%3 · %n registro · último: %4</numerusform>
            <numerusform>%1 (ID médico: %2)
%3 · %n registros · último: %4</numerusform>
        </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Link as one patient</source>
        <translation>Vincular como un solo paciente</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Trends...</source>
        <translation>Tendencias...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Unlink %1</source>
        <translation>Desvincular %1</translation>
    </message>
    <message>
        <location line="+44"/>
        <location line="+5"/>
        <source>Link patients</source>
        <translation>Vincular pacientes</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Show %1 and %2 as one patient? No record changes owner; they can be unlinked again.</source>
        <translation>¿Mostrar %1 y %2 como un solo paciente? Ningún registro cambia de titular; se pueden volver a desvincular.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The patients could not be linked.</source>
        <translation>No se pudieron vincular los pacientes.</translation>
    </message>
    <message>
        <location line="+7"/>
        <location line="+4"/>
        <source>Unlink patient</source>
        <translation>Desvincular paciente</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Show %1 as a patient of its own again?</source>
        <translation>¿Volver a mostrar %1 como un paciente independiente?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The patient could not be unlinked.</source>
        <translation>No se pudo desvincular el paciente.</translation>
    </message>
</context>
<context>
    <name>RD70Dev</name>
    <message>
        <location filename="../../device/rd70/RD70Dev.cpp" line="+194"/>
        <source>the cable was pulled; %1 of the %2 records on the RD70 were not read</source>
        <translation>se desconectó el cable; no se leyeron %1 de los %2 registros del RD70</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the RD70 stopped answering; %1 of the %2 records on it were not read</source>
        <translation>el RD70 dejó de responder; no se leyeron %1 de los %2 registros que contiene</translation>
    </message>
</context>
<context>
    <name>RD70KelvoDevice</name>
    <message>
        <location filename="../../device/RD70KelvoDevice.cpp" line="+152"/>
        <source>the RD70 is no longer connected</source>
        <translation>el RD70 ya no está conectado</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the RD70 did not say how many records it holds</source>
        <translation>el RD70 no indicó cuántos registros contiene</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no data directory is set</source>
        <translation>no se ha definido ninguna carpeta de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>the download of the RD70 was stopped</source>
        <translation>se detuvo la descarga del RD70</translation>
    </message>
</context>
<context>
    <name>RawArchive</name>
    <message>
        <location filename="../../sync/RawArchive.cpp" line="+345"/>
        <source>the archive folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta de archivo %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <location line="+152"/>
        <location line="+17"/>
        <source>%1 could not be made</source>
        <translation>no se pudo crear %1</translation>
    </message>
    <message>
        <location line="-143"/>
        <source>%1 could not be written to the disk</source>
        <translation>no se pudo escribir %1 en el disco</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be closed</source>
        <translation>no se pudo cerrar %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+5"/>
        <source>%1 could not be renamed</source>
        <translation>no se pudo cambiar el nombre de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the archive of %1 could not be written: %2</source>
        <translation>no se pudo escribir el archivo sin procesar de %1: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the archive folder %1 could not be written to the disk</source>
        <translation>no se pudo escribir en el disco la carpeta de archivo %1</translation>
    </message>
    <message>
        <location line="+95"/>
        <location line="+36"/>
        <location line="+8"/>
        <source>%1 could not be read: %2</source>
        <translation>no se pudo leer %1: %2</translation>
    </message>
    <message>
        <location line="-29"/>
        <source>%1 holds an entry that is not a file of a download: %2</source>
        <translation>%1 contiene una entrada que no es un archivo de una descarga: %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
</context>
<context>
    <name>RecordExport</name>
    <message>
        <location filename="../../ui/RecordExport.cpp" line="+16"/>
        <location line="+8"/>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Exporting %1 ...</source>
        <translation>Exportando %1 ...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Export failed: %1</source>
        <translation>Error al exportar: %1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>EDF+ File(*.edf)</source>
        <translation>Archivo EDF+(*.edf)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>CSV File(*.csv)</source>
        <translation>Archivo CSV(*.csv)</translation>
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
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="-217"/>
        <location line="+219"/>
        <location line="+125"/>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="-343"/>
        <location line="+344"/>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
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
        <translation>Derivación:</translation>
    </message>
    <message>
        <location line="-225"/>
        <source>Cable:</source>
        <translation>Cable:</translation>
    </message>
    <message>
        <location line="+18"/>
        <location line="+31"/>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <location line="-69"/>
        <location line="+9"/>
        <location line="+31"/>
        <source>HR:</source>
        <translation>FC:</translation>
    </message>
    <message>
        <location line="-45"/>
        <source>Recording incomplete</source>
        <translation>Registro incompleto</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Invalid ECG</source>
        <translation>ECG no válido</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>ST:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bandwidth:</source>
        <translation>Ancho de banda:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+191"/>
        <source>Blood Oxygen(SpO2):</source>
        <translation>Oxígeno en sangre(SpO2):</translation>
    </message>
    <message>
        <location line="-189"/>
        <location line="+197"/>
        <source>Pulse Rate(PR):</source>
        <translation>Frecuencia de pulso(FP):</translation>
    </message>
    <message>
        <location line="-195"/>
        <source>Perfusion Index(PI):</source>
        <translation>Índice de perfusión(PI):</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+170"/>
        <source>Object temperature:</source>
        <translation>Temperatura de objeto:</translation>
    </message>
    <message>
        <location line="-169"/>
        <source>Body temperature:</source>
        <translation>Temperatura corporal:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Steps:</source>
        <translation>Pasos:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Distance:</source>
        <translation>Distancia:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total calorie:</source>
        <translation>Calorías totales:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fat:</source>
        <translation>Grasa:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Total time:</source>
        <translation>Tiempo total:</translation>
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
        <translation>ID del paciente:</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Total Duration:</source>
        <translation>Duración total:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;90% Statistics:</source>
        <translation>Estadísticas &lt;90%:</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n drops, Total time: %1</source>
        <translation>
            <numerusform>%n descenso, tiempo total: %1</numerusform>
            <numerusform>%n descensos, tiempo total: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Average:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lowest:</source>
        <translation>Mínima:</translation>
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
        <translation>FP:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>HR/PR:</source>
        <translation>FC/FP:</translation>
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
        <translation>Temperatura corporal:</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+23"/>
        <source>Blood Glocose:</source>
        <translation>Glucosa en sangre:</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Blood Pressure: SYS/DIA</source>
        <translation>Presión arterial: SYS/DIA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Patient Name:</source>
        <translation>Nombre del paciente:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Total Time:</source>
        <translation>Tiempo total:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+135"/>
        <source>Male</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Female</source>
        <translation>Mujer</translation>
    </message>
</context>
<context>
    <name>RecordListCaption</name>
    <message>
        <location filename="../../presentation/RecordListCaption.cpp" line="+19"/>
        <source>1 record</source>
        <translation>1 registro</translation>
    </message>
    <message numerus="yes">
        <location line="+0"/>
        <source>%n records</source>
        <translation>
            <numerusform>%n registro</numerusform>
            <numerusform>%n registros</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%1 of %n records</source>
        <translation>
            <numerusform>%1 de %n registro</numerusform>
            <numerusform>%1 de %n registros</numerusform>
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
        <translation>Cargando...</translation>
    </message>
</context>
<context>
    <name>RecordListCsv</name>
    <message>
        <location filename="../../export/RecordListCsv.cpp" line="+101"/>
        <source>no device %1 is stored</source>
        <translation>no hay ningún dispositivo %1 guardado</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>the records of type %1 could not be read</source>
        <translation>no se pudieron leer los registros de tipo %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Result</source>
        <translation>Resultado</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-86"/>
        <source>The selected records have no waveform to report.</source>
        <translation>Los registros seleccionados no tienen trazado para el informe.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF File(*.pdf)</source>
        <translation>Archivo PDF(*.pdf)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saving %1 ...</source>
        <translation>Guardando %1 ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>create pdf failed</source>
        <translation>no se pudo crear el PDF</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Print failed</source>
        <translation>Error de impresión</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Select directory</source>
        <translation>Seleccionar carpeta</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Saving the Holter reports ...</source>
        <translation>Guardando los informes Holter ...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Create PDF file failed.</source>
        <translation>No se pudo crear el archivo PDF.</translation>
    </message>
</context>
<context>
    <name>ReportDocument</name>
    <message>
        <location filename="../../report/ReportDocument.cpp" line="+79"/>
        <source>%1 Report %2</source>
        <translation>%1 Informe %2</translation>
    </message>
</context>
<context>
    <name>ReportHelper</name>
    <message>
        <location filename="../../report/ReportHelper.cpp" line="+22"/>
        <source>Fast heart rate, tachycardia</source>
        <translation>Frecuencia cardiaca rápida, taquicardia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Slow heart rate, bradycardia</source>
        <translation>Frecuencia cardiaca lenta, bradicardia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QRS interval is too wide</source>
        <translation>Intervalo QRS demasiado ancho</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST segment elevation</source>
        <translation>Elevación del segmento ST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST segment depression</source>
        <translation>Depresión del segmento ST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular heartbeat</source>
        <translation>Latido cardiaco irregular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspected Premature Beat(PVC)</source>
        <translation>Sospecha de latido prematuro(PVC)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Suspected Heartbeat Pause</source>
        <translation>Sospecha de pausa cardiaca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspected Atrial Fibrillation (AF)</source>
        <translation>Sospecha de fibrilación auricular (FA)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTc interval prolongation</source>
        <translation>Prolongación del intervalo QTc</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QTc interval is too short</source>
        <translation>Intervalo QTc demasiado corto</translation>
    </message>
    <message>
        <location line="+178"/>
        <location line="+12"/>
        <location line="+5"/>
        <source>Invalid ECG</source>
        <translation>ECG no válido</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Regular electrocardiogram(ECG)</source>
        <translation>Electrocardiograma(ECG) regular</translation>
    </message>
    <message>
        <location line="+34"/>
        <location line="+14"/>
        <location line="+6"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+13"/>
        <location line="+7"/>
        <location line="+7"/>
        <location line="+9"/>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="-35"/>
        <location line="+13"/>
        <location line="+14"/>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+8"/>
        <source>Remarks: </source>
        <translation>Observaciones: </translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+12"/>
        <location line="+7"/>
        <location line="+8"/>
        <source>Measuring Time:</source>
        <translation>Hora de la medición:</translation>
    </message>
    <message>
        <location line="-26"/>
        <location line="+11"/>
        <source>Bandwidth:</source>
        <translation>Ancho de banda:</translation>
    </message>
    <message>
        <location line="-10"/>
        <location filename="../../report/ReportItemLines.cpp" line="+19"/>
        <source>HR:</source>
        <translation>FC:</translation>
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
        <translation>Derivación:</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Cable:</source>
        <translation>Cable:</translation>
    </message>
    <message>
        <location filename="../../report/ReportHelper.cpp" line="+10"/>
        <source>Paitent ID:</source>
        <translation>ID del paciente:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>ECG Bandwidth:</source>
        <translation>Ancho de banda ECG:</translation>
    </message>
    <message>
        <location filename="../../report/ReportItemLines.cpp" line="+1"/>
        <source>Pulse Rate:</source>
        <translation>Frecuencia de pulso:</translation>
    </message>
    <message>
        <location filename="../../report/ReportHelper.cpp" line="+26"/>
        <location filename="../../report/ReportItemLines.cpp" line="+4"/>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Birthday:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Weight:</source>
        <translation>Peso:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>TestTime:</source>
        <translation>Hora de la prueba:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+33"/>
        <location line="+48"/>
        <source>ECG:</source>
        <translation>ECG:</translation>
    </message>
    <message>
        <location line="-80"/>
        <source>FingerPulse:</source>
        <translation>Pulso en dedo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Oxi:</source>
        <translation>Oximetría:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>SYS/DIA:</source>
        <translation>SYS/DIA:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glucose:</source>
        <translation>Glucosa:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Note:</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+48"/>
        <location line="+9"/>
        <source>Result:</source>
        <translation>Resultado:</translation>
    </message>
    <message>
        <location line="-57"/>
        <location line="+67"/>
        <source>Doctor:</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../report/ReportPageParts.cpp" line="+123"/>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <location filename="../../report/ReportPageParts.cpp" line="-13"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Physician:</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 mm/s   %2 mm/mV   Lead: %3</source>
        <translation>%1 mm/s   %2 mm/mV   Derivación: %3</translation>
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
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Printing ...</source>
        <translation>Imprimiendo ...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Print failed</source>
        <translation>Error de impresión</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <location filename="../../ui/report/ReportViewer.ui" line="+14"/>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Edit information</source>
        <translation>Editar datos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Edit report</source>
        <translation>Editar informe</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Analysis wave</source>
        <translation>Análisis del trazado</translation>
    </message>
    <message>
        <location line="+29"/>
        <location line="+3"/>
        <source>Zoom out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+3"/>
        <source>Zoom in</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Save as JPG file</source>
        <translation>Guardar como archivo JPG</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>EDF+</source>
        <translation>EDF+</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Export the ECG as an EDF+ file</source>
        <translation>Exportar el ECG como archivo EDF+</translation>
    </message>
    <message>
        <location filename="../../ui/report/ReportViewer.cpp" line="+83"/>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PDF File(*.pdf)</source>
        <translation>Archivo PDF(*.pdf)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+14"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>create pdf failed</source>
        <translation>no se pudo crear el PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+14"/>
        <source>Saving %1 ...</source>
        <translation>Guardando %1 ...</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save JPG file failed.</source>
        <translation>No se pudo guardar el archivo JPG.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fail to save</source>
        <translation>no se pudo guardar</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <location filename="../../presentation/ResultTexts.cpp" line="+17"/>
        <source>High Heart Rate</source>
        <translation>Frecuencia cardiaca alta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Heart Rate</source>
        <translation>Frecuencia cardiaca baja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High QRS Value</source>
        <translation>Valor QRS alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High ST Value</source>
        <translation>Valor ST alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low ST Value</source>
        <translation>Valor ST bajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Irregular ECG Rhythm</source>
        <translation>Ritmo ECG irregular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Suspected Premature Beat</source>
        <translation>Sospecha de latido prematuro</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No Abnormalities</source>
        <translation>Sin anomalías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Missed Beat</source>
        <translation>Latido ausente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Accidental VPB</source>
        <translation>EV aislada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB Trigeminy</source>
        <translation>Trigeminismo ventricular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB Bigeminy</source>
        <translation>Bigeminismo ventricular</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB Couple</source>
        <translation>Pareja de EV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB runs of 3</source>
        <translation>Racha de 3 EV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB runs of 4</source>
        <translation>Racha de 4 EV</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VPB RonT</source>
        <translation>EV R sobre T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bradycardia</source>
        <translation>Bradicardia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tachycardia</source>
        <translation>Taquicardia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Arrhythmia</source>
        <translation>Arritmia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST Elevation</source>
        <translation>Elevación del ST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ST Depression</source>
        <translation>Depresión del ST</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AFib</source>
        <translation>FA</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Normal Blood Oxygen</source>
        <translation>Oxígeno en sangre normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Low Blood Oxygen</source>
        <translation>Oxígeno en sangre bajo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Normal body temperature</source>
        <translation>Temperatura corporal normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abnormal body temperature</source>
        <translation>Temperatura corporal anormal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No abnormalities detected</source>
        <translation>No se detectaron anomalías</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood Oxygen drops detected</source>
        <translation>Se detectaron descensos del oxígeno en sangre</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>MODE I</source>
        <translation>MODO I</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>MODE II</source>
        <translation>MODO II</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+2"/>
        <source>LEAD I</source>
        <translation>DERIVACIÓN I</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+1"/>
        <location line="+3"/>
        <location line="+1"/>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="-12"/>
        <location line="+2"/>
        <source>LEAD II</source>
        <translation>DERIVACIÓN II</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+1"/>
        <location line="+7"/>
        <location line="+1"/>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>LEAD Lumo</source>
        <translation>DERIVACIÓN Lumo</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+2"/>
        <source>Lead I</source>
        <translation>Derivación I</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <location line="+1"/>
        <source>Lead II</source>
        <translation>Derivación II</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Chest Lead</source>
        <translation>Derivación torácica</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Low range blood glucose</source>
        <translation>Glucosa en sangre baja</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>normal range blood glucose</source>
        <translation>Glucosa en sangre normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High range blood glucose</source>
        <translation>Glucosa en sangre alta</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Regular ECG Rhythm</source>
        <translation>Ritmo ECG regular</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+63"/>
        <location line="+6"/>
        <location line="+15"/>
        <source>Unable to Analyze</source>
        <translation>No se puede analizar</translation>
    </message>
    <message>
        <location line="-71"/>
        <source>Poor signal</source>
        <translation>Señal deficiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Poor pulse signal</source>
        <translation>Señal de pulso deficiente</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Regular heart beat</source>
        <translation>Latido cardiaco regular</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Irregular heart beat</source>
        <translation>Latido cardiaco irregular</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Fast heart rate</source>
        <translation>Frecuencia cardiaca rápida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Slow heart rate</source>
        <translation>Frecuencia cardiaca lenta</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Wide</source>
        <translation>Amplio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Normal range blood pressure</source>
        <translation>Presión arterial normal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High range blood pressure</source>
        <translation>Presión arterial alta</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Unable to analyze</source>
        <translation>No se puede analizar</translation>
    </message>
</context>
<context>
    <name>SetDataDirDlg</name>
    <message>
        <location filename="../../ui/SetDataDirDlg.ui" line="+9"/>
        <source>Data directory</source>
        <translation>Carpeta de datos</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Data saved in:</source>
        <translation>Datos guardados en:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Import device folders (&quot;Kelvo_...&quot;) from:</source>
        <translation>Importar las carpetas de dispositivos (&quot;Kelvo_...&quot;) desde:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Earlier installation</source>
        <translation>Instalación anterior</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Folders (separated by &quot;;&quot;)</source>
        <translation>Carpetas (separadas por &quot;;&quot;)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location filename="../../ui/SetDataDirDlg.cpp" line="+39"/>
        <source>Zevuvuz</source>
        <translation>Zevuvuz</translation>
    </message>
    <message>
        <location filename="../../ui/SetDataDirDlg.ui" line="+5"/>
        <source>Detect</source>
        <translation>Detectar</translation>
    </message>
    <message>
        <location filename="../../ui/SetDataDirDlg.cpp" line="+27"/>
        <location line="+43"/>
        <location line="+19"/>
        <location line="+39"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-101"/>
        <source>Create directory failed.</source>
        <translation>No se pudo crear la carpeta.</translation>
    </message>
    <message numerus="yes">
        <location line="+30"/>
        <source>%1: %n records stored</source>
        <translation>
            <numerusform>%1: %n registro guardado</numerusform>
            <numerusform>%1: %n registros guardados</numerusform>
        </translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The records stored so far stay in %1 and are not shown while the data directory is %2. To take them along, choose the new folder in the settings instead: they are moved there.

Use %2 as the data directory?</source>
        <translation>Los registros guardados hasta ahora permanecen en %1 y no se muestran mientras la carpeta de datos sea %2. Para llevarlos consigo, elija en su lugar la nueva carpeta en los ajustes: se moverán allí.

¿Usar %2 como carpeta de datos?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1 cannot be used now:
%2</source>
        <translation>%1 no se puede usar ahora:
%2</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Not everything could be imported; the rest was:
%1</source>
        <translation>No se pudo importar todo; queda lo siguiente:
%1</translation>
    </message>
</context>
<context>
    <name>SettingDlg</name>
    <message>
        <location filename="../../ui/SettingDlg.ui" line="+9"/>
        <source>Setting</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Tips:After modifying the language, restart the software.</source>
        <translation>Nota: tras cambiar el idioma, reinicie el software.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Data saved in:</source>
        <translation>Datos guardados en:</translation>
    </message>
    <message>
        <location filename="../../ui/SettingDlg.cpp" line="+77"/>
        <source>Zevuvuz</source>
        <translation>Zevuvuz</translation>
    </message>
    <message>
        <location filename="../../ui/SettingDlg.ui" line="+10"/>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Raw archive at most:</source>
        <translation>Límite del archivo de datos sin procesar:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The oldest downloads kept as they came are removed beyond this size, never one holding the only copy of a record.</source>
        <translation>Por encima de este tamaño se eliminan las descargas originales más antiguas, pero nunca una que contenga la única copia de un registro.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no limit</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> MiB</source>
        <translation> MiB</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Distance unit:</source>
        <translation>Unidad de distancia:</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Temperature:</source>
        <translation>Temperatura:</translation>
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
        <translation>Registrar las comunicaciones con los monitores (para soporte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writes every report exchanged with a monitor into wire.log in the data directory; the support bundle includes it.</source>
        <translation>Escribe cada mensaje intercambiado con un monitor en wire.log, en la carpeta de datos; el paquete de soporte lo incluye.</translation>
    </message>
    <message>
        <location filename="../../ui/SettingDlg.cpp" line="+43"/>
        <location line="+3"/>
        <location line="+4"/>
        <location line="+48"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="-55"/>
        <source>Can not select subdirectory.</source>
        <translation>No se puede seleccionar una subcarpeta.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The folder already holds files of the same names; choose an empty folder.</source>
        <translation>La carpeta ya contiene archivos con los mismos nombres; elija una carpeta vacía.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The folder cannot be made.</source>
        <translation>No se puede crear la carpeta.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>The data could not be moved; everything stays in %1.
%2</source>
        <translation>No se pudieron mover los datos; todo permanece en %1.
%2</translation>
    </message>
</context>
<context>
    <name>SlmReportHelper</name>
    <message>
        <location filename="../../report/SlmReportHelper.cpp" line="+49"/>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Remarks:</source>
        <translation>Observaciones:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Measuring Time:</source>
        <translation>Hora de la medición:</translation>
    </message>
    <message>
        <location filename="../../report/ReportItemLines.cpp" line="+3"/>
        <source>Total Duration:</source>
        <translation>Duración total:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&lt;90% Statistics:</source>
        <translation>Estadísticas &lt;90%:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Average:</source>
        <translation>Media:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest:</source>
        <translation>Mínima:</translation>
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
        <translation>Guardar como archivo CSV</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Save as</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Create file failed.</source>
        <translation>No se pudo crear el archivo.</translation>
    </message>
</context>
<context>
    <name>SoundPlay</name>
    <message>
        <location filename="../../ui/records/SoundPlay.cpp" line="+27"/>
        <source>The voice note could not be played: its file is missing.</source>
        <translation>No se pudo reproducir la nota de voz: falta su archivo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>No audio output is available on this computer: the voice note cannot be played.</source>
        <translation>No hay salida de audio en este equipo: no se puede reproducir la nota de voz.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The voice note could not be played: %1</source>
        <translation>No se pudo reproducir la nota de voz: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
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
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <location line="-91"/>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>the database could not be kept before it is replaced</source>
        <translation>no se pudo conservar la base de datos antes de sustituirla</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be opened as a database</source>
        <translation>%1 no se puede abrir como base de datos</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1 is not a sound database</source>
        <translation>%1 no es una base de datos íntegra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is not a record store of this program</source>
        <translation>%1 no es un almacén de registros de este programa</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 was made by a newer version of the program (schema %2)</source>
        <translation>%1 se creó con una versión más reciente del programa (esquema %2)</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>the database&apos;s write-ahead log is not folded in; close every program using it</source>
        <translation>el registro de transacciones (WAL) de la base de datos no está integrado; cierre todos los programas que la usan</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be replaced</source>
        <translation>no se pudo sustituir %1</translation>
    </message>
</context>
<context>
    <name>SummaryDlg</name>
    <message>
        <location filename="../../ui/holter/SummaryDlg.ui" line="+6"/>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Patient Information</source>
        <translation>Datos del paciente</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Patient Name:</source>
        <translation>Nombre del paciente:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gender:</source>
        <translation>Sexo:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Date of Birth:</source>
        <translation>Fecha de nacimiento:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>yyyy-MM-dd</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Physician:</source>
        <translation>Médico:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Indications:</source>
        <translation>Indicaciones:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Comments:</source>
        <translation>Comentarios:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recording Information</source>
        <translation>Datos del registro</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Record Date:</source>
        <translation>Fecha de registro:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Lead:</source>
        <translation>Derivación:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Strips:</source>
        <translation>Tiras totales:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Total Time:</source>
        <translation>Tiempo total:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>General Summary</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Max HR:</source>
        <translation>FC máx.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Min HR:</source>
        <translation>FC mín.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Avg HR:</source>
        <translation>FC media:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>QRS Complexes:</source>
        <translation>Complejos QRS:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PVCs:</source>
        <translation>PVCs:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Pause(&gt;3s)</source>
        <translation>Pausa(&gt;3s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heart Rate Variability</source>
        <translation>Variabilidad de la frecuencia cardiaca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MEAN:</source>
        <translation>MEDIA:</translation>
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
        <translation>Cribado de tiras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>0 strips found</source>
        <translation>0 tiras encontradas</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../../ui/holter/SummaryDlg.cpp" line="+117"/>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>View all ECG</source>
        <translation>Ver todo el ECG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Holter ECG Report</source>
        <translation>Informe de ECG Holter</translation>
    </message>
    <message>
        <location filename="../../ui/holter/SummaryDlg.cpp" line="-91"/>
        <location line="+1"/>
        <source>not set</source>
        <translation>no definido</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>error</source>
        <translation>error</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fail to save</source>
        <translation>no se pudo guardar</translation>
    </message>
</context>
<context>
    <name>SyncDlg</name>
    <message>
        <location filename="../../ui/SyncDlg.ui" line="+14"/>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Connected monitors</source>
        <translation>Monitores conectados</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>No monitor connected. Plug a monitor into a USB port: it shows here within a few seconds.</source>
        <translation>No hay ningún monitor conectado. Conecte un monitor a un puerto USB: aparecerá aquí en unos segundos.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Refresh Device List</source>
        <translation>Actualizar la lista de dispositivos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Download every attached monitor in turn</source>
        <translation>Descargar uno tras otro todos los monitores conectados</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download all</source>
        <translation>Descargar todos</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download all device files</source>
        <translation>Descargar todos los archivos del dispositivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location filename="../../ui/SyncDlg.cpp" line="+115"/>
        <source>%1 was disconnected; the download failed.</source>
        <translation>%1 se desconectó; la descarga falló.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Select a monitor and press Download.</source>
        <translation>Seleccione un monitor y pulse Descargar.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 was disconnected; it was not downloaded.</source>
        <translation>%1 se desconectó; no se descargó.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Downloading %1...</source>
        <translation>Descargando %1...</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Storing the records of %1...</source>
        <translation>Guardando los registros de %1...</translation>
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
            <numerusform>%1: registros %2; archivos conservados: %n</numerusform>
            <numerusform>%1: registros %2; archivos conservados: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%1: records %2 (%3); files kept: %n</source>
        <translation>
            <numerusform>%1: registros %2 (%3); archivos conservados: %n</numerusform>
            <numerusform>%1: registros %2 (%3); archivos conservados: %n</numerusform>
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
        <translation>no se pudo escribir el diario del traslado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the journal of a move, %1, cannot be read</source>
        <translation>el diario de un traslado, %1, no se puede leer</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>%1 could not be put back into %2</source>
        <translation>no se pudo devolver %1 a %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>the old database %1 could not be removed</source>
        <translation>no se pudo eliminar la base de datos antigua %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the data directory %1 is being moved by another process; try again when it has ended</source>
        <translation>otro proceso está trasladando la carpeta de datos %1; vuelva a intentarlo cuando haya terminado</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>a move of the data directory %1 was cut off, and another process uses it; close it and try again</source>
        <translation>se interrumpió un traslado de la carpeta de datos %1 y otro proceso la está usando; cierre ese proceso y vuelva a intentarlo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>a move of the data directory from %1 to %2 was cut off and could not be completed: %3</source>
        <translation>se interrumpió un traslado de la carpeta de datos de %1 a %2 y no se pudo completar: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a move of the data directory from %1 to %2 was cut off and could not be undone: %3</source>
        <translation>se interrumpió un traslado de la carpeta de datos de %1 a %2 y no se pudo deshacer: %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>a move of the data directory cut off earlier was completed: the data are in %1</source>
        <translation>se completó un traslado de la carpeta de datos interrumpido anteriormente: los datos están en %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a move of the data directory cut off earlier was undone: the data are in %1</source>
        <translation>se deshizo un traslado de la carpeta de datos interrumpido anteriormente: los datos están en %1</translation>
    </message>
    <message>
        <location filename="../../sync/DownloadImporter.cpp" line="+30"/>
        <source>%1 could not be written; nothing was stored</source>
        <translation>no se pudo escribir %1; no se guardó nada</translation>
    </message>
    <message>
        <location line="+27"/>
        <location filename="../../sync/ImportModel.cpp" line="+250"/>
        <source>%1 holds no readable %2</source>
        <translation>%1 no contiene ningún archivo %2 legible</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the serial number &quot;%1&quot; in %2 is not acceptable</source>
        <translation>el número de serie &quot;%1&quot; en %2 no es aceptable</translation>
    </message>
    <message>
        <location line="+12"/>
        <location filename="../../sync/ImportModel.cpp" line="+28"/>
        <location filename="../../sync/Rd70RecordImporter.cpp" line="+44"/>
        <source>the device %1 could not be stored</source>
        <translation>no se pudo guardar el dispositivo %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <location filename="../../sync/ImportModel.cpp" line="-9"/>
        <source>%1; nothing was stored</source>
        <translation>%1; no se guardó nada</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+23"/>
        <source>the device folder of %1 could not be made in %2</source>
        <translation>no se pudo crear la carpeta del dispositivo %1 en %2</translation>
    </message>
    <message>
        <location filename="../../sync/DownloadSession.cpp" line="+115"/>
        <source>the monitor went away during the download; nothing was stored</source>
        <translation>el monitor se desconectó durante la descarga; no se guardó nada</translation>
    </message>
    <message>
        <location filename="../../sync/ImportModel.cpp" line="-10"/>
        <source>%1: the serial number &quot;%2&quot; is not acceptable, folder skipped</source>
        <translation>%1: el número de serie &quot;%2&quot; no es aceptable, carpeta omitida</translation>
    </message>
    <message numerus="yes">
        <location line="+37"/>
        <source>%n file(s) could not be copied into the data directory: %1</source>
        <translation>
            <numerusform>no se pudo copiar %n archivo en la carpeta de datos: %1</numerusform>
            <numerusform>no se pudieron copiar %n archivos en la carpeta de datos: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>%n file(s) could not be read: %1</source>
        <translation>
            <numerusform>no se pudo leer %n archivo: %1</numerusform>
            <numerusform>no se pudieron leer %n archivos: %1</numerusform>
        </translation>
    </message>
    <message>
        <location line="+95"/>
        <source>%1 is gone, not copied</source>
        <translation>%1 ya no existe, no se copió</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1 could not be copied to %2: %3</source>
        <translation>no se pudo copiar %1 en %2: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 differs from %2, which could not be set aside</source>
        <translation>%1 difiere de %2, que no se pudo apartar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 could not be renamed to %2</source>
        <translation>no se pudo cambiar el nombre de %1 a %2</translation>
    </message>
    <message>
        <location filename="../../sync/MoveFileThread.cpp" line="+145"/>
        <source>%1 lies inside the data directory</source>
        <translation>%1 está dentro de la carpeta de datos</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 cannot be made</source>
        <translation>no se puede crear %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>another process (kelvo-cli or the program) uses %1; try again when it has ended</source>
        <translation>otro proceso (kelvo-cli o el programa) está usando %1; vuelva a intentarlo cuando haya terminado</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 cannot be locked for the move</source>
        <translation>no se puede bloquear %1 para el traslado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>a move cut off earlier is not settled yet; start kelvo-cli once to settle it</source>
        <translation>un traslado interrumpido anteriormente aún no se ha resuelto; inicie kelvo-cli una vez para resolverlo</translation>
    </message>
    <message>
        <location line="+61"/>
        <location line="+50"/>
        <location filename="../../sync/Rd70RecordImporter.cpp" line="+6"/>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+47"/>
        <source>%1 could not be moved to %2</source>
        <translation>no se pudo mover %1 a %2</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>config.ini could not be written</source>
        <translation>no se pudo escribir config.ini</translation>
    </message>
    <message>
        <location filename="../../db/DatabaseCopy.cpp" line="+77"/>
        <source>the database could not be opened for the copy</source>
        <translation>no se pudo abrir la base de datos para la copia</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the database could not be copied: %1</source>
        <translation>no se pudo copiar la base de datos: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the copy of the database does not hold the same records</source>
        <translation>la copia de la base de datos no contiene los mismos registros</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copy of the database could not be flushed to the disk</source>
        <translation>no se pudo escribir en el disco la copia de la base de datos</translation>
    </message>
    <message>
        <location filename="../../sync/MoveFileThread.cpp" line="+50"/>
        <source>the database could not be copied to %1</source>
        <translation>no se pudo copiar la base de datos en %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the copied database could not be opened</source>
        <translation>no se pudo abrir la base de datos copiada</translation>
    </message>
    <message>
        <location filename="../../sync/Rd70RecordImporter.cpp" line="+38"/>
        <source>the records of %1 could not be stored; see the log</source>
        <translation>no se pudieron guardar los registros de %1; consulte el registro de eventos</translation>
    </message>
    <message>
        <location filename="../../sync/SupportBundle.cpp" line="+222"/>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
</context>
<context>
    <name>TrendBuilder</name>
    <message>
        <location filename="../../presentation/TrendSeries.cpp" line="+21"/>
        <source>Blood pressure</source>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood glucose</source>
        <translation>Glucosa en sangre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Blood oxygen (SpO2)</source>
        <translation>Oxígeno en sangre (SpO2)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse rate</source>
        <translation>Frecuencia de pulso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Body temperature</source>
        <translation>Temperatura corporal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Steps</source>
        <translation>Pasos</translation>
    </message>
    <message>
        <location line="+288"/>
        <source>steps</source>
        <translation>pasos</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Readings: %1</source>
        <translation>Mediciones: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Mean: %1</source>
        <translation>Media: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lowest: %1</source>
        <translation>Mínimo: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Highest: %1</source>
        <translation>Máximo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>At or above %1/%2 mmHg: %3%</source>
        <translation>Igual o superior a %1/%2 mmHg: %3%</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>In the normal range (%1–%2 mmol/L): %3%</source>
        <translation>En el rango normal (%1–%2 mmol/L): %3%</translation>
    </message>
</context>
<context>
    <name>TrendDialog</name>
    <message>
        <location filename="../../ui/report/TrendDialog.ui" line="+14"/>
        <location filename="../../ui/report/TrendDialog.cpp" line="+309"/>
        <location line="+2"/>
        <source>Trends</source>
        <translation>Tendencias</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>From</source>
        <translation>Desde</translation>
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
        <translation>hasta</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Save as PDF...</source>
        <translation>Guardar como PDF...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location filename="../../ui/report/TrendDialog.cpp" line="-277"/>
        <source>Last week</source>
        <translation>Última semana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last month</source>
        <translation>Último mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last 3 months</source>
        <translation>Últimos 3 meses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last year</source>
        <translation>Último año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Normal range</source>
        <translation>Rango normal</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Reading the records...</source>
        <translation>Leyendo los registros...</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Record of %1: it has no report to open</source>
        <translation>Registro del %1: no tiene ningún informe que abrir</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>No readings in this period</source>
        <translation>No hay mediciones en este periodo</translation>
    </message>
    <message>
        <location line="+94"/>
        <source>Record of %1</source>
        <translation>Registro del %1</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>_Trends.pdf</source>
        <translation>_Tendencias.pdf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
</context>
<context>
    <name>TrendPatientBlock</name>
    <message>
        <location filename="../../presentation/TrendPatientBlock.cpp" line="+5"/>
        <source>Patient: %1</source>
        <translation>Paciente: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Medical ID: %1</source>
        <translation>ID médico: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitors: %1</source>
        <translation>Monitores: %1</translation>
    </message>
</context>
<context>
    <name>TrendReport</name>
    <message>
        <location filename="../../ui/records/RecordActions.cpp" line="-63"/>
        <location filename="../../cli/TrendCommand.cpp" line="+211"/>
        <source>Device: %1</source>
        <translation>Dispositivo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../cli/TrendCommand.cpp" line="+5"/>
        <source>User: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <location filename="../../report/TrendReportHelper.cpp" line="+30"/>
        <source>Trends</source>
        <translation>Tendencias</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Period: %1</source>
        <translation>Periodo: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No readings in this period</source>
        <translation>No hay mediciones en este periodo</translation>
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
        <translation>Registrador de ECG</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pulse Oximeter</source>
        <translation>Pulsioxímetro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thermometer</source>
        <translation>Termómetro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep Monitor</source>
        <translation>Monitor de sueño</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pedometer</source>
        <translation>Podómetro</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Blood Pressure</source>
        <translation>Presión arterial</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daily Check</source>
        <translation>Control diario</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spot Check</source>
        <translation>Control puntual</translation>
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
        <translation>Glucosa en sangre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Multi Test</source>
        <translation>Prueba múltiple</translation>
    </message>
</context>
<context>
    <name>ViewAllEcgDlg</name>
    <message>
        <location filename="../../ui/holter/ViewAllEcgDlg.ui" line="+6"/>
        <source>View all ECG</source>
        <translation>Ver todo el ECG</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Prev page</source>
        <translation>Página ant.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Next page</source>
        <translation>Página sig.</translation>
    </message>
</context>
<context>
    <name>XDumper2</name>
    <message>
        <location filename="../../device/XDumper2.cpp" line="+56"/>
        <source>the cable was pulled while reading %1</source>
        <translation>se desconectó el cable mientras se leía %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the download was stopped while reading %1</source>
        <translation>se detuvo la descarga mientras se leía %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the monitor stopped answering while reading %1</source>
        <translation>el monitor dejó de responder mientras se leía %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 could not be written</source>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>the number of files</source>
        <translation>el número de archivos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the monitor refused to count its files (acknowledge %1)</source>
        <translation>el monitor se negó a contar sus archivos (confirmación %1)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the monitor reported %1 files</source>
        <translation>el monitor notificó %1 archivos</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+80"/>
        <source>the file name %1 is too long for the monitor</source>
        <translation>el nombre de archivo %1 es demasiado largo para el monitor</translation>
    </message>
    <message>
        <location line="-37"/>
        <location line="+95"/>
        <source>the monitor refused the data of %1 (acknowledge %2)</source>
        <translation>el monitor rechazó los datos de %1 (confirmación %2)</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>%1 blocks per reply is more than the monitor sends</source>
        <translation>%1 bloques por respuesta son más de los que envía el monitor</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>the monitor has no %1</source>
        <translation>el monitor no tiene %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>the monitor reported an impossible size of %1</source>
        <translation>el monitor notificó un tamaño imposible para %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../../app/main.cpp" line="+62"/>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please relaunch the software with administrator privileges</source>
        <translation>Vuelva a iniciar el software con privilegios de administrador</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+55"/>
        <source>Records unavailable</source>
        <translation>Registros no disponibles</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>The record database %1 could not be opened.</source>
        <translation>No se pudo abrir la base de datos de registros %1.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>The data directory cannot be used now: %1</source>
        <translation>La carpeta de datos no se puede usar ahora: %1</translation>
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
        <translation>Informe</translation>
    </message>
</context>
</TS>
