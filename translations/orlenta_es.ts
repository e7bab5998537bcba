<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessBook</name>
    <message>
        <source>The book file %1 is protected with a password, so Orlenta cannot read it. Access can remove the password: open the file there with its password, choose File &gt; Info &gt; Decrypt Database, and then open the book here again.</source>
        <translation>El archivo del libro %1 está protegido con contraseña, así que Orlenta no puede leerlo. Access puede quitar la contraseña: abra allí el archivo con su contraseña, elija Archivo &gt; Información &gt; Descifrar base de datos y vuelva a abrir aquí el libro.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The Access reader said: </source>
        <translation><byte value="xd"/>
<byte value="xd"/>
El lector de Access dijo: </translation>
    </message>
</context>
<context>
    <name>AccessReadingProcess</name>
    <message>
        <source>The book file %1 cannot be read now: Orlenta could not start the process that reads old-format books (%2). Close some other programs and try again.</source>
        <translation>El archivo del libro %1 no se puede leer ahora: Orlenta no pudo iniciar el proceso que lee los libros en el formato antiguo (%2). Cierre algunos otros programas y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The book file %1 cannot be read: reading it went on many times longer than a file of its size takes, so it is taken to be damaged.</source>
        <translation>El archivo del libro %1 no se puede leer: su lectura duró muchas veces más de lo que tarda un archivo de su tamaño, así que se considera dañado.</translation>
    </message>
</context>
<context>
    <name>AccessTable</name>
    <message>
        <source>The book file %1 is damaged and cannot be read.</source>
        <translation>El archivo del libro %1 está dañado y no se puede leer.</translation>
    </message>
    <message>
        <source>The book file %1 is in an Access format that Orlenta cannot read, or it is damaged.</source>
        <translation>El archivo del libro %1 está en un formato de Access que Orlenta no puede leer, o está dañado.</translation>
    </message>
    <message>
        <source>Reading the book file %1 was cancelled.</source>
        <translation>Se canceló la lectura del archivo del libro %1.</translation>
    </message>
    <message>
        <source>The book file %1 is incomplete: it ends in the middle of a page, so it cannot be read.</source>
        <translation>El archivo del libro %1 está incompleto: termina en mitad de una página, así que no se puede leer.</translation>
    </message>
    <message>
        <source>The file %1 holds no table tblMain, so it is not a book.</source>
        <translation>El archivo %1 no contiene ninguna tabla tblMain, así que no es un libro.</translation>
    </message>
    <message>
        <source>The table tblMain in %1 lacks the field %2, so it is not a book (ID, page, roman, body, note).</source>
        <translation>A la tabla tblMain de %1 le falta el campo %2, así que no es un libro (ID, page, roman, body, note).</translation>
    </message>
    <message>
        <source>The field %2 of tblMain in %1 holds a kind of value a book does not have there, so it cannot be read.</source>
        <translation>El campo %2 de tblMain en %1 contiene un tipo de valor que un libro no tiene ahí, así que no se puede leer.</translation>
    </message>
    <message>
        <source>A section in the book file %1 has no ID, so the book cannot be read.</source>
        <translation>Una sección del archivo del libro %1 no tiene ID, así que el libro no se puede leer.</translation>
    </message>
    <message>
        <source>Section %2 in the book file %1 has the page &quot;%3&quot;, which is not a number, so the book cannot be read.</source>
        <translation>La sección %2 del archivo del libro %1 tiene la página &quot;%3&quot;, que no es un número, así que el libro no se puede leer.</translation>
    </message>
    <message>
        <source>The book file %1 holds section %2 twice, so it cannot be read.</source>
        <translation>El archivo del libro %1 contiene dos veces la sección %2, así que no se puede leer.</translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the file is too large for this disk</source>
        <translation>el archivo es demasiado grande para este disco</translation>
    </message>
    <message>
        <source>you do not have permission to write there</source>
        <translation>no tiene permiso para escribir ahí</translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation>el disco es de solo lectura</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>hay una carpeta con ese nombre en su lugar</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>%1 could not be written: the file is read-only.</source>
        <translation>No se pudo escribir %1: el archivo es de solo lectura.</translation>
    </message>
</context>
<context>
    <name>BookBackup</name>
    <message>
        <source>the book file is in use by another program</source>
        <translation>otro programa está usando el archivo del libro</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the copy could not be closed</source>
        <translation>no se pudo cerrar la copia</translation>
    </message>
</context>
<context>
    <name>BookConversion</name>
    <message>
        <source>The book file %1 could not be converted: %2. The original file is unchanged.</source>
        <translation>No se pudo convertir el archivo del libro %1: %2. El archivo original no ha cambiado.</translation>
    </message>
    <message>
        <source>the converted copy could not be put at %1 (%2)</source>
        <translation>no se pudo poner la copia convertida en %1 (%2)</translation>
    </message>
    <message>
        <source>The conversion of the book file %1 was cancelled: no converted copy was made, and the original file is unchanged.</source>
        <translation>Se canceló la conversión del archivo del libro %1: no se hizo ninguna copia convertida y el archivo original no ha cambiado.</translation>
    </message>
    <message>
        <source>the folder %1 cannot be used (%2)</source>
        <translation>no se puede usar la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source>it is not in the old Access format</source>
        <translation>no está en el formato antiguo de Access</translation>
    </message>
    <message>
        <source>%1 is already there</source>
        <translation>%1 ya existe</translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 (%2)</source>
        <translation>no se puede crear ningún archivo nuevo en la carpeta %1 (%2)</translation>
    </message>
    <message>
        <source> The original file is unchanged.</source>
        <translation> El archivo original no ha cambiado.</translation>
    </message>
    <message>
        <source>the converted copy %1 %2</source>
        <translation>la copia convertida %1 %2</translation>
    </message>
    <message>
        <source>the converted copy could not be saved to the disk</source>
        <translation>la copia convertida no se pudo guardar en el disco</translation>
    </message>
    <message>
        <source>the converted copy did not read back whole</source>
        <translation>la copia convertida no se pudo volver a leer entera</translation>
    </message>
    <message>
        <source>it could not be renamed to %1 (%2)</source>
        <translation>no se pudo cambiar su nombre a %1 (%2)</translation>
    </message>
    <message>
        <source>cannot be made: the disk is full</source>
        <translation>no se puede crear: el disco está lleno</translation>
    </message>
    <message>
        <source>could not be written (%1)</source>
        <translation>no se pudo escribir (%1)</translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>The book file %1 cannot be read: permission was denied.</source>
        <translation>El archivo del libro %1 no se puede leer: se denegó el permiso.</translation>
    </message>
    <message>
        <source>The book file %1 cannot be read: %2.</source>
        <translation>El archivo del libro %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The book file %1 could not be found.</source>
        <translation>No se encontró el archivo del libro %1.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a book file.</source>
        <translation>%1 es una carpeta, no un archivo de libro.</translation>
    </message>
    <message>
        <source>%1 is not a book file.</source>
        <translation>%1 no es un archivo de libro.</translation>
    </message>
    <message>
        <source>%1 is empty, so it is not a book file.</source>
        <translation>%1 está vacío, así que no es un archivo de libro.</translation>
    </message>
    <message>
        <source>%1 is a book in the old Access format.</source>
        <translation>%1 es un libro en el formato antiguo de Access.</translation>
    </message>
    <message>
        <source>%1 is not a book file: it is no database that Orlenta can read.</source>
        <translation>%1 no es un archivo de libro: no es ninguna base de datos que Orlenta pueda leer.</translation>
    </message>
    <message>
        <source> Only its first %1 sections could be read.</source>
        <translation> Solo se pudieron leer sus primeras %1 secciones.</translation>
    </message>
    <message>
        <source>The book file is read-only, so the note could not be saved.</source>
        <translation>El archivo del libro es de solo lectura, así que no se pudo guardar la nota.</translation>
    </message>
    <message>
        <source>The book file is in use by another program, so the note could not be saved. Try again in a moment.</source>
        <translation>Otro programa está usando el archivo del libro, así que no se pudo guardar la nota. Vuelva a intentarlo dentro de un momento.</translation>
    </message>
    <message>
        <source>The disk is full, so the note could not be saved.</source>
        <translation>El disco está lleno, así que no se pudo guardar la nota.</translation>
    </message>
    <message>
        <source>The note could not be saved: %1.</source>
        <translation>No se pudo guardar la nota: %1.</translation>
    </message>
    <message>
        <source>The book file %1 can only be read: your notes cannot be saved.</source>
        <translation>El archivo del libro %1 solo se puede leer: sus notas no se pueden guardar.</translation>
    </message>
    <message>
        <source>The book file %1 keeps a write-ahead log, which must be written beside the file even to read it, and its folder cannot be written to. Allow writing into that folder, or move the book to one you can write to.</source>
        <translation>El archivo del libro %1 lleva un registro de escritura anticipada, que debe escribirse junto al archivo incluso para leerlo, y en su carpeta no se puede escribir. Permita escribir en esa carpeta o mueva el libro a una en la que pueda escribir.</translation>
    </message>
    <message>
        <source>The folder of the book file %1 cannot be written to, so the book can only be read: your notes cannot be saved.</source>
        <translation>En la carpeta del archivo del libro %1 no se puede escribir, así que el libro solo se puede leer: sus notas no se pueden guardar.</translation>
    </message>
    <message>
        <source>There is no such section, so the note could not be saved.</source>
        <translation>Esa sección no existe, así que no se pudo guardar la nota.</translation>
    </message>
    <message>
        <source>This section is no longer in the book file (another program may have removed it), so the note could not be saved.</source>
        <translation>Esta sección ya no está en el archivo del libro (puede que otro programa la haya quitado), así que no se pudo guardar la nota.</translation>
    </message>
    <message>
        <source>The book file holds more than one section of this kind, so the note was not saved, lest it land on another section too.</source>
        <translation>El archivo del libro contiene más de una sección de este tipo, así que la nota no se guardó, para que no fuera a parar también a otra sección.</translation>
    </message>
    <message>
        <source>The book file %1 is in the old Access format and is kept as it is, so it can only be read: your notes cannot be saved in it. The notes you write now are put in unsaved-notes.txt, beside Orlenta&apos;s settings file, when you close Orlenta.</source>
        <translation>El archivo del libro %1 está en el formato antiguo de Access y se conserva tal cual, así que solo se puede leer: sus notas no se pueden guardar en él. Las notas que escriba ahora se pondrán en unsaved-notes.txt, junto al archivo de configuración de Orlenta, cuando cierre Orlenta.</translation>
    </message>
</context>
<context>
    <name>BookSchema</name>
    <message>
        <source>The book file %1 is in use by another program and could not be opened. Close that program and try again.</source>
        <translation>Otro programa está usando el archivo del libro %1 y no se pudo abrir. Cierre ese programa y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The book file %1 is damaged and cannot be read.</source>
        <translation>El archivo del libro %1 está dañado y no se puede leer.</translation>
    </message>
    <message>
        <source>The book file %1 could not be read (%2).</source>
        <translation>No se pudo leer el archivo del libro %1 (%2).</translation>
    </message>
    <message>
        <source>The file %1 holds no table tblMain, so it is not a book.</source>
        <translation>El archivo %1 no contiene ninguna tabla tblMain, así que no es un libro.</translation>
    </message>
    <message>
        <source>The table tblMain in %1 lacks the %2 %3, so it is not a book (a book has ID, page, roman, body and note).</source>
        <translation>La tabla tblMain de %1 no tiene %2 %3, así que no es un libro (un libro tiene ID, page, roman, body y note).</translation>
    </message>
    <message>
        <source>field</source>
        <translation>el campo</translation>
    </message>
    <message>
        <source>fields</source>
        <translation>los campos</translation>
    </message>
    <message>
        <source>In the book file %1, tblMain is a view drawn from other tables rather than a table of its own, so Orlenta opens the book read-only: your notes cannot be saved.</source>
        <translation>En el archivo del libro %1, tblMain es una vista sacada de otras tablas y no una tabla propia, así que Orlenta abre el libro en solo lectura: sus notas no se pueden guardar.</translation>
    </message>
    <message>
        <source>The book file %1 holds triggers, commands that would run with every note written into it and could change the book. Orlenta opens it read-only: your notes cannot be saved.</source>
        <translation>El archivo del libro %1 contiene disparadores, órdenes que se ejecutarían con cada nota que se escribiera en él y podrían cambiar el libro. Orlenta lo abre en solo lectura: sus notas no se pueden guardar.</translation>
    </message>
    <message>
        <source>In the book file %1 the sections of tblMain cannot be told apart, so a note could land on the wrong one. Orlenta opens it read-only: your notes cannot be saved.</source>
        <translation>En el archivo del libro %1 las secciones de tblMain no se pueden distinguir, así que una nota podría ir a parar a la que no es. Orlenta lo abre en solo lectura: sus notas no se pueden guardar.</translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source> There are no Bookmarks to edit/remove. Please add at least one.</source>
        <translation> No hay marcadores que editar o quitar. Añada al menos uno.</translation>
    </message>
    <message>
        <source>Orlenta could not write your bookmarks to the settings file %1.<byte value="xd"/>
<byte value="xd"/>
They stay in the BookMark menu until you close Orlenta. The settings file could not be read when Orlenta started, so it is left as it was.</source>
        <translation>Orlenta no pudo escribir sus marcadores en el archivo de configuración %1.<byte value="xd"/>
<byte value="xd"/>
Siguen en el menú Marcadores hasta que cierre Orlenta. El archivo de configuración no se pudo leer cuando se inició Orlenta, así que se deja como estaba.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>No se pudo escribir %1.</translation>
    </message>
    <message>
        <source>Orlenta could not write your bookmarks to the settings file.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Orlenta no pudo escribir sus marcadores en el archivo de configuración.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
They stay in the BookMark menu, and Orlenta tries again when you close it.</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Siguen en el menú Marcadores, y Orlenta lo intentará de nuevo cuando lo cierre.</translation>
    </message>
</context>
<context>
    <name>ConversionRecovery</name>
    <message>
        <source>The conversion of the book file %1 was stopped before it was finished, and %2 could not be renamed to %1 (%3).</source>
        <translation>La conversión del archivo del libro %1 se detuvo antes de terminar, y no se pudo cambiar el nombre de %2 a %1 (%3).</translation>
    </message>
</context>
<context>
    <name>CriteriaLexer</name>
    <message>
        <source>%1: %2 at character %3.</source>
        <translation>%1: %2 en el carácter %3.</translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation>carácter inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unterminated quoted text starting</source>
        <translation>texto entre comillas sin cerrar que empieza</translation>
    </message>
    <message>
        <source>unterminated name in brackets starting</source>
        <translation>nombre entre corchetes sin cerrar que empieza</translation>
    </message>
</context>
<context>
    <name>CriteriaParser</name>
    <message>
        <source>Syntax error in criteria</source>
        <translation>Error de sintaxis en los criterios</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>&apos;%1&apos; inesperado</translation>
    </message>
    <message>
        <source>nested more than %1 levels deep</source>
        <translation>anidado en más de %1 niveles</translation>
    </message>
    <message>
        <source>expected &apos;)&apos;</source>
        <translation>se esperaba &apos;)&apos;</translation>
    </message>
    <message>
        <source>expected a field name</source>
        <translation>se esperaba un nombre de campo</translation>
    </message>
    <message>
        <source>Unknown field &apos;%1&apos; in criteria.</source>
        <translation>Campo desconocido &apos;%1&apos; en los criterios.</translation>
    </message>
    <message>
        <source>expected NULL</source>
        <translation>se esperaba NULL</translation>
    </message>
    <message>
        <source>expected LIKE</source>
        <translation>se esperaba LIKE</translation>
    </message>
    <message>
        <source>expected a quoted pattern</source>
        <translation>se esperaba un patrón entre comillas</translation>
    </message>
    <message>
        <source>expected a comparison operator, LIKE or IS</source>
        <translation>se esperaba un operador de comparación, LIKE o IS</translation>
    </message>
    <message>
        <source>expected a number or a quoted text</source>
        <translation>se esperaba un número o un texto entre comillas</translation>
    </message>
</context>
<context>
    <name>DailyBackup</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
Please make sure it is in the same directory as this program.</source>
        <translation>No se encuentra: %1<byte value="xd"/>
<byte value="xd"/>
Compruebe que está en la misma carpeta que este programa.</translation>
    </message>
</context>
<context>
    <name>NoteBinding</name>
    <message>
        <source>Orlenta could not make today&apos;s backup copy of the book in %1: %2.</source>
        <translation>Orlenta no pudo hacer la copia de seguridad de hoy del libro en %1: %2.</translation>
    </message>
    <message>
        <source>Your notes are still saved in the book as usual. Orlenta tries the copy again on the next day you write a note.</source>
        <translation>Sus notas se siguen guardando en el libro como siempre. Orlenta volverá a intentar la copia el próximo día que escriba una nota.</translation>
    </message>
    <message>
        <source>The book file is not open.</source>
        <translation>El archivo del libro no está abierto.</translation>
    </message>
    <message>
        <source>Section %1 is not in the book file.</source>
        <translation>La sección %1 no está en el archivo del libro.</translation>
    </message>
    <message>
        <source>The note is kept and will be saved as soon as the book can be written to again.</source>
        <translation>La nota se conserva y se guardará en cuanto se pueda volver a escribir en el libro.</translation>
    </message>
    <message>
        <source>Your note on section %1 could not be saved in the book.</source>
        <translation>Su nota sobre la sección %1 no se pudo guardar en el libro.</translation>
    </message>
    <message>
        <source>The book file is in the old Access format, kept as it is, so no note can be saved in it.</source>
        <translation>El archivo del libro está en el formato antiguo de Access y se conserva tal cual, así que no se puede guardar ninguna nota en él.</translation>
    </message>
    <message>
        <source>The note is kept, and put in %1 when you close Orlenta. To have your notes saved in the book itself, convert it: start Orlenta again and answer Yes when it offers to.</source>
        <translation>La nota se conserva y se pondrá en %1 cuando cierre Orlenta. Para que sus notas se guarden en el propio libro, conviértalo: vuelva a iniciar Orlenta y responda Sí cuando se lo ofrezca.</translation>
    </message>
    <message>
        <source>Your note on section %1 could not be saved in the book:</source>
        <translation>Su nota sobre la sección %1 no se pudo guardar en el libro:</translation>
    </message>
    <message>
        <source>Your notes on sections %1 could not be saved in the book:</source>
        <translation>Sus notas sobre las secciones %1 no se pudieron guardar en el libro:</translation>
    </message>
    <message>
        <source>It has been written to this file, so that you can copy it back later:</source>
        <translation>Se ha escrito en este archivo, para que pueda volver a copiarla más adelante:</translation>
    </message>
    <message>
        <source>They have been written to this file, so that you can copy them back later:</source>
        <translation>Se han escrito en este archivo, para que pueda volver a copiarlas más adelante:</translation>
    </message>
    <message>
        <source>Nor could it be written to the file that keeps such notes:</source>
        <translation>Tampoco se pudo escribir en el archivo que guarda esas notas:</translation>
    </message>
    <message>
        <source>Nor could they be written to the file that keeps such notes:</source>
        <translation>Tampoco se pudieron escribir en el archivo que guarda esas notas:</translation>
    </message>
    <message>
        <source>Here it is, so that you can copy it:</source>
        <translation>Aquí la tiene, para que pueda copiarla:</translation>
    </message>
    <message>
        <source>Here they are, so that you can copy them:</source>
        <translation>Aquí las tiene, para que pueda copiarlas:</translation>
    </message>
</context>
<context>
    <name>OldFormatBook</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The book file %1 is in the old Access format. Orlenta keeps your notes in its own format, so it will make a converted copy under that name and keep the original file, unchanged, as %2.</source>
        <translation>El archivo del libro %1 está en el formato antiguo de Access. Orlenta guarda sus notas en su propio formato, así que hará una copia convertida con ese nombre y conservará el archivo original, sin cambios, como %2.</translation>
    </message>
    <message>
        <source>The book file %1 is in the old Access format. Orlenta keeps your notes in its own format, so it will make a converted copy at %2. The original file is not changed.</source>
        <translation>El archivo del libro %1 está en el formato antiguo de Access. Orlenta guarda sus notas en su propio formato, así que hará una copia convertida en %2. El archivo original no se modifica.</translation>
    </message>
    <message>
        <source>Convert it now?</source>
        <translation>¿Convertirlo ahora?</translation>
    </message>
    <message>
        <source>Reading the book...</source>
        <translation>Leyendo el libro...</translation>
    </message>
    <message>
        <source>Orlenta cannot open the book file %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Orlenta no puede abrir el archivo del libro %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The book file %1 could not be converted: the folder %2 cannot be made. The original file is unchanged.</source>
        <translation>No se pudo convertir el archivo del libro %1: no se puede crear la carpeta %2. El archivo original no ha cambiado.</translation>
    </message>
    <message>
        <source>Converting the book to Orlenta&apos;s format...</source>
        <translation>Convirtiendo el libro al formato de Orlenta...</translation>
    </message>
    <message>
        <source>Orlenta will now close. To read the book without converting it, start Orlenta again and answer No.</source>
        <translation>Orlenta se cerrará ahora. Para leer el libro sin convertirlo, vuelva a iniciar Orlenta y responda No.</translation>
    </message>
    <message>
        <source>Orlenta will now close. Nothing has been saved, and the book file is unchanged.</source>
        <translation>Orlenta se cerrará ahora. No se ha guardado nada y el archivo del libro no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation>Archivo de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>The page could not be printed.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>No se pudo imprimir la página.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Save current page as text</source>
        <translation>Guardar la página actual como texto</translation>
    </message>
    <message>
        <source>There are no notes in the book yet, so there is nothing to export.</source>
        <translation>Todavía no hay notas en el libro, así que no hay nada que exportar.</translation>
    </message>
    <message>
        <source>Save all your notes as text</source>
        <translation>Guardar todas sus notas como texto</translation>
    </message>
    <message>
        <source>Please highlight some text first</source>
        <translation>Primero seleccione algo de texto</translation>
    </message>
</context>
<context>
    <name>PageComposer</name>
    <message>
        <source>No more text found with your attributes.</source>
        <translation>No se encontró más texto con sus atributos.</translation>
    </message>
    <message>
        <source>There were no paragraphs with the text you chose. Try other text, or less text.</source>
        <translation>No hubo párrafos con el texto que eligió. Pruebe con otro texto, o con menos texto.</translation>
    </message>
    <message>
        <source> - Section: %1</source>
        <translation> - Sección: %1</translation>
    </message>
    <message>
        <source>  p.%1</source>
        <translation>  p. %1</translation>
    </message>
    <message>
        <source>  pp.%1-%2</source>
        <translation>  pp. %1-%2</translation>
    </message>
    <message>
        <source>WARNING: You requested more than 32,000 characters, which is more than can be displayed. This output has been truncated to 31500 characters.</source>
        <translation>AVISO: Ha pedido más de 32.000 caracteres, más de los que se pueden mostrar. El texto se ha cortado en 31.500 caracteres.</translation>
    </message>
</context>
<context>
    <name>PageNavigation</name>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Please press the UnQuery button to return all the paragraphs back before using this tool.</source>
        <translation>Pulse el botón Quitar para recuperar todos los párrafos antes de usar esta herramienta.</translation>
    </message>
    <message>
        <source>You can&apos;t use this tool in a query. Press the UnQuery button if need be.</source>
        <translation>No puede usar esta herramienta durante una consulta. Pulse el botón Quitar si hace falta.</translation>
    </message>
</context>
<context>
    <name>PagesNotWhole</name>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>In the book file %1, the page of the section with ID %2 is not a whole number. The book is read as usual, but that section may be shown on the wrong page.</source>
        <translation>En el archivo del libro %1, la página de la sección con ID %2 no es un número entero. El libro se lee como siempre, pero puede que esa sección se muestre en la página equivocada.</translation>
    </message>
    <message>
        <source>In the book file %1, the page of %2 sections is not a whole number: those with ID %3. The book is read as usual, but those sections may be shown on the wrong page.</source>
        <translation>En el archivo del libro %1, la página de %2 secciones no es un número entero: las de ID %3. El libro se lee como siempre, pero puede que esas secciones se muestren en la página equivocada.</translation>
    </message>
</context>
<context>
    <name>PatternCompile</name>
    <message>
        <source>Invalid pattern string: %1</source>
        <translation>Cadena de patrón no válida: %1</translation>
    </message>
    <message>
        <source>the range %1-%2 at character %3 runs backwards.</source>
        <translation>el intervalo %1-%2 del carácter %3 va al revés.</translation>
    </message>
    <message>
        <source>the bracket opened at character %1 is never closed.</source>
        <translation>el corchete abierto en el carácter %1 no se cierra nunca.</translation>
    </message>
    <message>
        <source>it has too many bracket groups.</source>
        <translation>tiene demasiados grupos entre corchetes.</translation>
    </message>
</context>
<context>
    <name>PendingStep</name>
    <message>
        <source>Looking through the rest of the book...</source>
        <translation>Buscando en el resto del libro...</translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>The bookmark belongs to another record set.</source>
        <translation>El marcador pertenece a otro conjunto de registros.</translation>
    </message>
    <message>
        <source>The bookmark does not mark a record.</source>
        <translation>El marcador no señala ningún registro.</translation>
    </message>
    <message>
        <source>Unknown field &apos;%1&apos;</source>
        <translation>Campo desconocido &apos;%1&apos;</translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation>No hay registro actual.</translation>
    </message>
</context>
<context>
    <name>RecordSourceParser</name>
    <message>
        <source>Syntax error in SELECT statement</source>
        <translation>Error de sintaxis en la instrucción SELECT</translation>
    </message>
    <message>
        <source>expected WHERE or the end of the statement</source>
        <translation>se esperaba WHERE o el final de la instrucción</translation>
    </message>
    <message>
        <source>expected a table name</source>
        <translation>se esperaba un nombre de tabla</translation>
    </message>
    <message>
        <source>Unknown table &apos;%1&apos;.</source>
        <translation>Tabla desconocida &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The record source is empty.</source>
        <translation>El origen de registros está vacío.</translation>
    </message>
    <message>
        <source>Syntax error in record source: unexpected &apos;%1&apos; at character %2.</source>
        <translation>Error de sintaxis en el origen de registros: &apos;%1&apos; inesperado en el carácter %2.</translation>
    </message>
    <message>
        <source>expected &apos;*&apos; or a field name</source>
        <translation>se esperaba &apos;*&apos; o un nombre de campo</translation>
    </message>
    <message>
        <source>Unknown field &apos;%1&apos; in SELECT statement.</source>
        <translation>Campo desconocido &apos;%1&apos; en la instrucción SELECT.</translation>
    </message>
    <message>
        <source>expected FROM</source>
        <translation>se esperaba FROM</translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>%1 is the book Orlenta has open, with all your notes in it, so it was not written over. Please choose another name.</source>
        <translation>%1 es el libro que Orlenta tiene abierto, con todas sus notas, así que no se ha sobrescrito. Elija otro nombre.</translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation>El archivo ya existe. ¿Sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Orlenta starts with the default settings and leaves that file as it is, so the settings of this session will not be saved.</source>
        <translation>Orlenta se inicia con la configuración predeterminada y deja ese archivo como está, así que la configuración de esta sesión no se guardará.</translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation>No se pudo guardar su configuración.</translation>
    </message>
    <message>
        <source>The settings file was left as it was.</source>
        <translation>El archivo de configuración se dejó como estaba.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Your settings file %1 is not a plain file, so it was not read.</source>
        <translation>Su archivo de configuración %1 no es un archivo normal, así que no se leyó.</translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read (%2).</source>
        <translation>No se pudo leer su archivo de configuración %1 (%2).</translation>
    </message>
    <message>
        <source>Your settings file %1 is larger than %2 MB, far too large to be a settings file, so it was not read.</source>
        <translation>Su archivo de configuración %1 ocupa más de %2 MB, demasiado para ser un archivo de configuración, así que no se leyó.</translation>
    </message>
    <message>
        <source>%1 could not be written: it was not read at start, so it was left as it was.</source>
        <translation>No se pudo escribir %1: no se leyó al inicio, así que se dejó como estaba.</translation>
    </message>
    <message>
        <source>%1 could not be written: the folder %2 could not be made.</source>
        <translation>No se pudo escribir %1: no se pudo crear la carpeta %2.</translation>
    </message>
</context>
<context>
    <name>StagedPagePrinter</name>
    <message>
        <source>%1 could not be written: the disk is full where the printout is put together first (%2).</source>
        <translation>No se pudo escribir %1: el disco está lleno donde primero se compone la impresión (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written: the printout put together first in %2 came out incomplete.</source>
        <translation>No se pudo escribir %1: la impresión compuesta primero en %2 salió incompleta.</translation>
    </message>
    <message>
        <source>%1 could not be written: there is no room for the temporary copy (%2).</source>
        <translation>No se pudo escribir %1: no hay sitio para la copia temporal (%2).</translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation>No se pudo escribir %1: %2.</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>No se pudo poner en marcha la impresora.</translation>
    </message>
    <message>
        <source>The printer %1 could not be started.</source>
        <translation>No se pudo poner en marcha la impresora %1.</translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation>La impresora no pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>The printer reported an error; the page may not have been printed.</source>
        <translation>La impresora informó de un error; puede que la página no se haya impreso.</translation>
    </message>
</context>
<context>
    <name>TextFind</name>
    <message>
        <source>Please enter some text to first look for.</source>
        <translation>Escriba primero algún texto que buscar.</translation>
    </message>
    <message>
        <source>Looking through the rest of the book...</source>
        <translation>Buscando en el resto del libro...</translation>
    </message>
    <message>
        <source>There were no more paragraphs found containing your search text.</source>
        <translation>No se encontraron más párrafos que contengan el texto buscado.</translation>
    </message>
</context>
<context>
    <name>UnsavedNotes</name>
    <message>
        <source>%1 could not be written: the folder %2 could not be made.</source>
        <translation>No se pudo escribir %1: no se pudo crear la carpeta %2.</translation>
    </message>
    <message>
        <source>%1 is not a plain file, so it was left as it was.</source>
        <translation>%1 no es un archivo normal, así que se dejó como estaba.</translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so it was left as it was.</source>
        <translation>No se pudo leer %1 (%2), así que se dejó como estaba.</translation>
    </message>
</context>
<context>
    <name>YourNotesModel</name>
    <message>
        <source>Section %1</source>
        <translation>Sección %1</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 nota</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n nota</numerusform>
            <numerusform>%n notas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orlenta::app::frmAbout</name>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Study Tool</source>
        <translation>Herramienta de estudio</translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Versión </translation>
    </message>
    <message>
        <source>Free software under the </source>
        <translation>Software libre bajo la </translation>
    </message>
    <message>
        <source>Book file:</source>
        <translation>Archivo del libro:</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Configuración:</translation>
    </message>
    <message>
        <source>Unsaved notes:</source>
        <translation>Notas sin guardar:</translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation>Copias de seguridad:</translation>
    </message>
    <message>
        <source>Other study tools from Sarenic Software:<byte value="xd"/>
<byte value="xd"/>
Daily Readings: a passage for every day of the year<byte value="xd"/>
Concordance: every word of the book and the sections that hold it<byte value="xd"/>
Memory Cards: short passages to learn by heart<byte value="xd"/>
Gathering Planner: readings and music for community meetings</source>
        <translation>Otras herramientas de estudio de Sarenic Software:<byte value="xd"/>
<byte value="xd"/>
Daily Readings: un pasaje para cada día del año<byte value="xd"/>
Concordance: cada palabra del libro y las secciones en que aparece<byte value="xd"/>
Memory Cards: pasajes breves para aprender de memoria<byte value="xd"/>
Gathering Planner: lecturas y música para las reuniones de la comunidad</translation>
    </message>
</context>
<context>
    <name>orlenta::app::frmMain</name>
    <message>
        <source>Sarenic Quillery Product</source>
        <translation>Un producto de Sarenic Quillery</translation>
    </message>
    <message>
        <source>LOCATE</source>
        <translation>SITUAR</translation>
    </message>
    <message>
        <source>Orlenta cannot open the book file %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>Orlenta no puede abrir el archivo del libro %1<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The book file %1 holds no sections, so there is nothing to read.</source>
        <translation>El archivo del libro %1 no contiene ninguna sección, así que no hay nada que leer.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;BookMark</source>
        <translation>&amp;Marcadores</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Export to Text File</source>
        <translation>&amp;Exportar a archivo de texto</translation>
    </message>
    <message>
        <source>Export All &amp;Notes...</source>
        <translation>Exportar todas las &amp;notas...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;This text in new window...</source>
        <translation>Este &amp;texto en una ventana nueva...</translation>
    </message>
    <message>
        <source>&amp;Headers Index...</source>
        <translation>Índice de &amp;encabezados...</translation>
    </message>
    <message>
        <source>&amp;Note Window</source>
        <translation>Ventana de &amp;nota</translation>
    </message>
    <message>
        <source>&amp;Sections per page</source>
        <translation>&amp;Secciones por página</translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation>Tamaño de &amp;letra</translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Pequeño</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mediano</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Grande</translation>
    </message>
    <message>
        <source>&amp;Extra Large</source>
        <translation>&amp;Extra grande</translation>
    </message>
    <message>
        <source>&amp;Really too large</source>
        <translation>&amp;Realmente demasiado grande</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Find Your Note...</source>
        <translation>&amp;Buscar su nota...</translation>
    </message>
    <message>
        <source>All Your &amp;Notes...</source>
        <translation>&amp;Todas sus notas...</translation>
    </message>
    <message>
        <source>&amp;Goto Page...</source>
        <translation>&amp;Ir a la página...</translation>
    </message>
    <message>
        <source>&amp;Feast Preparation Wizard...</source>
        <translation>Asistente de preparación de la &amp;Fiesta...</translation>
    </message>
    <message>
        <source>&amp;Add Bookmark</source>
        <translation>&amp;Añadir marcador</translation>
    </message>
    <message>
        <source>&amp;Edit/Remove BookMarks</source>
        <translation>&amp;Editar/quitar marcadores</translation>
    </message>
    <message>
        <source>Other Sarenic Software you can get!</source>
        <translation>¡Otros programas de Sarenic que puede conseguir!</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
</context>
<context>
    <name>orlenta::core::WaitNotice</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>orlenta::notes::frmAddBookMark</name>
    <message>
        <source>Describe your bookmark</source>
        <translation>Describa su marcador</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Add BookMark to Section: %1, page %2</source>
        <translation>Añadir marcador a la sección: %1, página %2</translation>
    </message>
    <message>
        <source>Please enter a description for this section&apos;s bookmark.</source>
        <translation>Escriba una descripción para el marcador de esta sección.</translation>
    </message>
    <message>
        <source>There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one.</source>
        <translation>No quedan huecos libres para sus marcadores. Use el menú MARCADORES para borrar uno.</translation>
    </message>
</context>
<context>
    <name>orlenta::notes::frmBookMark</name>
    <message>
        <source>Bookmarks</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Edit/Remove your bookmark</source>
        <translation>Editar o quitar su marcador</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Description of bookmark %1</source>
        <translation>Descripción del marcador %1</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Clear bookmark %1</source>
        <translation>Borrar el marcador %1</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>orlenta::notes::frmNoteSearch</name>
    <message>
        <source>Search Notes</source>
        <translation>Buscar en las notas</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation>&amp;Primera</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>Please enter text to search for.</source>
        <translation>Escriba el texto que quiere buscar.</translation>
    </message>
    <message>
        <source>No more notes contain the text: </source>
        <translation>No hay más notas que contengan el texto: </translation>
    </message>
</context>
<context>
    <name>orlenta::notes::frmYourNotes</name>
    <message>
        <source>Your Notes</source>
        <translation>Sus notas</translation>
    </message>
    <message>
        <source>Filter your notes</source>
        <translation>Filtrar sus notas</translation>
    </message>
    <message>
        <source>Only the notes holding this text are listed</source>
        <translation>Solo se muestran las notas que contienen este texto</translation>
    </message>
    <message>
        <source>Your notes</source>
        <translation>Sus notas</translation>
    </message>
</context>
<context>
    <name>orlenta::options::frmoptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source># of sections to display per page</source>
        <translation>N.º de secciones que mostrar por página</translation>
    </message>
    <message>
        <source>Display font</source>
        <translation>Letra de la pantalla</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Muestra</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>&amp;Letra</translation>
    </message>
    <message>
        <source>Text C&amp;olor</source>
        <translation>C&amp;olor del texto</translation>
    </message>
    <message>
        <source>Back C&amp;olor</source>
        <translation>Color del &amp;fondo</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Ignore accents in finds and queries</source>
        <translation>&amp;Ignorar los acentos al buscar y consultar</translation>
    </message>
    <message>
        <source>Ignore accents in finds and queries</source>
        <translation>Ignorar los acentos al buscar y consultar</translation>
    </message>
</context>
<context>
    <name>orlenta::output::frmPrint</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>orlenta::output::frmTempWindow</name>
    <message>
        <source>Temporary Window</source>
        <translation>Ventana temporal</translation>
    </message>
    <message>
        <source>Copy of the page</source>
        <translation>Copia de la página</translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Please highlight some test first</source>
        <translation>Primero seleccione algo de texto</translation>
    </message>
</context>
<context>
    <name>orlenta::reader::DataNavigator</name>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>First section</source>
        <translation>Primera sección</translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation>Sección anterior</translation>
    </message>
    <message>
        <source>Next section</source>
        <translation>Sección siguiente</translation>
    </message>
    <message>
        <source>Last section</source>
        <translation>Última sección</translation>
    </message>
    <message>
        <source>Shows the page that starts with the first section</source>
        <translation>Muestra la página que empieza con la primera sección</translation>
    </message>
    <message>
        <source>Shows the page that starts one section back (Ctrl+PgUp)</source>
        <translation>Muestra la página que empieza una sección antes (Ctrl+PgUp)</translation>
    </message>
    <message>
        <source>Shows the page that starts one section on (Ctrl+PgDown)</source>
        <translation>Muestra la página que empieza una sección después (Ctrl+PgDown)</translation>
    </message>
    <message>
        <source>Shows the page that starts with the last section</source>
        <translation>Muestra la página que empieza con la última sección</translation>
    </message>
    <message>
        <source>Click to move around</source>
        <translation>Clic para moverse</translation>
    </message>
</context>
<context>
    <name>orlenta::reader::GoToFrame</name>
    <message>
        <source>To Section...</source>
        <translation>Ir a la sección...</translation>
    </message>
    <message>
        <source>Division</source>
        <translation>División</translation>
    </message>
    <message>
        <source>Goes to the start of the division chosen</source>
        <translation>Va al principio de la división elegida</translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation>Enca&amp;bezados</translation>
    </message>
</context>
<context>
    <name>orlenta::reader::MoveFrame</name>
    <message>
        <source>Moving between pages</source>
        <translation>Moverse entre páginas</translation>
    </message>
    <message>
        <source>Page number</source>
        <translation>Número de página</translation>
    </message>
    <message>
        <source>The printed page of the book to show</source>
        <translation>La página impresa del libro que se muestra</translation>
    </message>
</context>
<context>
    <name>orlenta::reader::ReadingFrame</name>
    <message>
        <source>Page text</source>
        <translation>Texto de la página</translation>
    </message>
    <message>
        <source>Note on this section</source>
        <translation>Nota sobre esta sección</translation>
    </message>
    <message>
        <source>Enter Your Note Here<byte value="xd"/>
</source>
        <translation>Escriba aquí su nota<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Enter note here</source>
        <translation>Escriba aquí la nota</translation>
    </message>
</context>
<context>
    <name>orlenta::reader::frmGoto</name>
    <message>
        <source>Go to page...</source>
        <translation>Ir a la página...</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>The page to go to, from %1 to %2</source>
        <translation>La página a la que ir, de la %1 a la %2</translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation>¡&amp;Ir!</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Please enter or choose a number between %1 and %2</source>
        <translation>Escriba o elija un número entre %1 y %2</translation>
    </message>
</context>
<context>
    <name>orlenta::search::FindFrame</name>
    <message>
        <source>Text to look for</source>
        <translation>Texto que buscar</translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Entera</translation>
    </message>
    <message>
        <source>Any Part</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primero</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltimo</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>Find first</source>
        <translation>Buscar primero</translation>
    </message>
    <message>
        <source>Find last</source>
        <translation>Buscar último</translation>
    </message>
    <message>
        <source>Selects the next place on the page, or goes to the next section, that holds the text to look for</source>
        <translation>Selecciona el siguiente lugar de la página, o va a la siguiente sección, que contiene el texto que buscar</translation>
    </message>
    <message>
        <source>Goes to the previous section that holds the text to look for</source>
        <translation>Va a la sección anterior que contiene el texto que buscar</translation>
    </message>
    <message>
        <source>Goes to the first section that holds the text to look for</source>
        <translation>Va a la primera sección que contiene el texto que buscar</translation>
    </message>
    <message>
        <source>Goes to the last section that holds the text to look for</source>
        <translation>Va a la última sección que contiene el texto que buscar</translation>
    </message>
</context>
<context>
    <name>orlenta::search::QueryFrame</name>
    <message>
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation>&amp;Consultar</translation>
    </message>
    <message>
        <source>&amp;UnQuery</source>
        <translation>&amp;Quitar</translation>
    </message>
</context>
<context>
    <name>orlenta::search::frmHeaders</name>
    <message>
        <source> Page: %1  %2...</source>
        <translation> Página: %1  %2...</translation>
    </message>
    <message>
        <source>All Headers</source>
        <translation>Todos los encabezados</translation>
    </message>
    <message>
        <source>Double-Click the Paragraph to View</source>
        <translation>Haga doble clic en el párrafo que quiere ver</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secciones</translation>
    </message>
    <message>
        <source>&amp;Go to this text</source>
        <translation>&amp;Ir a este texto</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Headers from your &apos;Query&apos; (%1 displayed)</source>
        <translation>Encabezados de su &apos;Consulta&apos; (%1 mostrados)</translation>
    </message>
    <message>
        <source>All headers from current page onward (%1 displayed)</source>
        <translation>Todos los encabezados desde la página actual (%1 mostrados)</translation>
    </message>
</context>
<context>
    <name>orlenta::search::frmQuery</name>
    <message>
        <source>Query to view only certain paragraphs</source>
        <translation>Consulta para ver solo ciertos párrafos</translation>
    </message>
    <message>
        <source>Enter text(s) to search for</source>
        <translation>Escriba el texto o los textos que buscar</translation>
    </message>
    <message>
        <source>Term %1</source>
        <translation>Término %1</translation>
    </message>
    <message>
        <source>Join of term %1</source>
        <translation>Unión del término %1</translation>
    </message>
    <message>
        <source>Joins term %1 to the terms above it</source>
        <translation>Une el término %1 a los términos de encima</translation>
    </message>
    <message>
        <source>View results in a header index (Like a list)</source>
        <translation>Ver los resultados en un índice de encabezados (como una lista)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Clear &amp;Form</source>
        <translation>&amp;Vaciar formulario</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Please enter some text to look for in at least the first text box.</source>
        <translation>Escriba algún texto que buscar al menos en el primer cuadro de texto.</translation>
    </message>
    <message>
        <source>Looking through the rest of the book...</source>
        <translation>Buscando en el resto del libro...</translation>
    </message>
    <message>
        <source>Error in Displaying Query: </source>
        <translation>Error al mostrar la consulta: </translation>
    </message>
    <message>
        <source>Query Results:</source>
        <translation>Resultados de la consulta:</translation>
    </message>
    <message>
        <source>There were %1 paragraph/sections found.</source>
        <translation>Se encontraron %1 párrafos o secciones.</translation>
    </message>
    <message>
        <source>To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation>Para ver una lista clara de sus encabezados, elija el menú VER y después la opción ÍNDICE DE ENCABEZADOS.</translation>
    </message>
    <message>
        <source>Looking through the book...</source>
        <translation>Buscando en el libro...</translation>
    </message>
</context>
<context>
    <name>orlenta::wizard::frmFeast</name>
    <message>
        <source>The printer stopped: %1 of the %2 Writings were printed.</source>
        <translation>La impresora se detuvo: se imprimieron %1 de los %2 Escritos.</translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation>Archivo de texto (*.txt)|*.txt</translation>
    </message>
    <message>
        <source>Save Feast Writings</source>
        <translation>Guardar los Escritos de la Fiesta</translation>
    </message>
    <message>
        <source>The Feast Writings were not saved.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Los Escritos de la Fiesta no se guardaron.<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or WordPerfect etc. and load the file: <byte value="xd"/>
<byte value="xd"/>
%1 to edit it.</source>
        <translation>Hecho. Ahora salga de este programa, vaya a su copia de Microsoft Word, Lotus Word Pro, WordPerfect, etc. y cargue el archivo: <byte value="xd"/>
<byte value="xd"/>
%1 para editarlo.</translation>
    </message>
    <message>
        <source>Please enter a concept or theme for this Feast.</source>
        <translation>Escriba un concepto o tema para esta Fiesta.</translation>
    </message>
    <message>
        <source>Sorry, there were no sections containing your text.</source>
        <translation>Lo sentimos, no hubo secciones que contuvieran su texto.</translation>
    </message>
    <message>
        <source>Only %1 Writtings were found, while you requested  %2<byte value="xd"/>
<byte value="xd"/>
Continue on?</source>
        <translation>Solo se encontraron %1 Escritos, y usted pidió %2<byte value="xd"/>
<byte value="xd"/>
¿Continuar?</translation>
    </message>
    <message>
        <source>Community Name</source>
        <translation>Nombre de la comunidad</translation>
    </message>
    <message>
        <source>Please enter the name of the Assembly administering this Feast. eg &apos;Local Spiritual Assembly of the Sarenics of London&apos;</source>
        <translation>Escriba el nombre de la Asamblea que organiza esta Fiesta. p. ej. &apos;Asamblea Espiritual Local de los Sarenics de Londres&apos;</translation>
    </message>
    <message>
        <source>Feast Name</source>
        <translation>Nombre de la Fiesta</translation>
    </message>
    <message>
        <source>Please choose the name of the Feast.</source>
        <translation>Elija el nombre de la Fiesta.</translation>
    </message>
    <message>
        <source>How Many Writings to Use</source>
        <translation>Cuántos Escritos usar</translation>
    </message>
    <message>
        <source>How many Writings would you like to use? You will be able to change this later if you wish.</source>
        <translation>¿Cuántos Escritos quiere usar? Podrá cambiarlo más adelante si lo desea.</translation>
    </message>
    <message>
        <source>Topic for this Feast</source>
        <translation>Tema de esta Fiesta</translation>
    </message>
    <message>
        <source>Enter ONE word describing a theme for the Writings to be selected. eg &apos;unity&apos;</source>
        <translation>Escriba UNA palabra que describa un tema para los Escritos que se van a elegir. p. ej. &apos;unidad&apos;</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>How would you like to output the Writings you chose? SAVE TO DISK is strongly recommended as it gives you more control.</source>
        <translation>¿Cómo quiere sacar los Escritos que eligió? Se recomienda GUARDAR EN DISCO, porque le da más control.</translation>
    </message>
    <message>
        <source>19-Day Feast Preparation Wizard</source>
        <translation>Asistente de preparación de la Fiesta de 19 Días</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>1 of 5</source>
        <translation>1 de 5</translation>
    </message>
    <message>
        <source>Community name</source>
        <translation>Nombre de la comunidad</translation>
    </message>
    <message>
        <source>Feast</source>
        <translation>Fiesta</translation>
    </message>
    <message>
        <source>Number of Writings</source>
        <translation>Número de Escritos</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;Next</source>
        <translation>&gt;&gt; &amp;Siguiente</translation>
    </message>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation>&lt;&lt; Anterior</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Save to Disk</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation>%1 de 5</translation>
    </message>
</context>
<context>
    <name>orlenta::wizard::frmFeastSelect</name>
    <message>
        <source>Page: %1    %2...</source>
        <translation>Página: %1    %2...</translation>
    </message>
    <message>
        <source>Select those Writtings for your Feast</source>
        <translation>Elija los Escritos para su Fiesta</translation>
    </message>
    <message>
        <source>Click on those Writings you would like.</source>
        <translation>Haga clic en los Escritos que quiera.</translation>
    </message>
    <message>
        <source>Writings found</source>
        <translation>Escritos encontrados</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Only 500 headers can be shown</source>
        <translation>Solo se pueden mostrar 500 encabezados</translation>
    </message>
    <message>
        <source>Please select at least one item please.</source>
        <translation>Seleccione al menos un elemento, por favor.</translation>
    </message>
</context>
</TS>
