<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AccessBook</name>
    <message>
        <source>The book file %1 is protected with a password, so Orlenta cannot read it. Access can remove the password: open the file there with its password, choose File &gt; Info &gt; Decrypt Database, and then open the book here again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
The Access reader said: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessReadingProcess</name>
    <message>
        <source>The book file %1 cannot be read now: Orlenta could not start the process that reads old-format books (%2). Close some other programs and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 cannot be read: reading it went on many times longer than a file of its size takes, so it is taken to be damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AccessTable</name>
    <message>
        <source>The book file %1 is damaged and cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 is in an Access format that Orlenta cannot read, or it is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the book file %1 was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 is incomplete: it ends in the middle of a page, so it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds no table tblMain, so it is not a book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table tblMain in %1 lacks the field %2, so it is not a book (ID, page, roman, body, note).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The field %2 of tblMain in %1 holds a kind of value a book does not have there, so it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A section in the book file %1 has no ID, so the book cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section %2 in the book file %1 has the page &quot;%3&quot;, which is not a number, so the book cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 holds section %2 twice, so it cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AtomicFile</name>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is too large for this disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>you do not have permission to write there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk can only be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: the file is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookBackup</name>
    <message>
        <source>the book file is in use by another program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the copy could not be closed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookConversion</name>
    <message>
        <source>the disk is full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be written (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 could not be converted: %2. The original file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converted copy could not be put at %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The conversion of the book file %1 was cancelled: no converted copy was made, and the original file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the folder %1 cannot be used (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not in the old Access format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no new file can be made in the folder %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The original file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converted copy %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be made: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converted copy could not be saved to the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the converted copy did not read back whole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it could not be renamed to %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookFile</name>
    <message>
        <source>The book file %1 cannot be read: permission was denied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 cannot be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 could not be found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder, not a book file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a book file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is empty, so it is not a book file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a book in the old Access format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a book file: it is no database that Orlenta can read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Only its first %1 sections could be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file is read-only, so the note could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file is in use by another program, so the note could not be saved. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The disk is full, so the note could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 can only be read: your notes cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 keeps a write-ahead log, which must be written beside the file even to read it, and its folder cannot be written to. Allow writing into that folder, or move the book to one you can write to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of the book file %1 cannot be written to, so the book can only be read: your notes cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such section, so the note could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This section is no longer in the book file (another program may have removed it), so the note could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file holds more than one section of this kind, so the note was not saved, lest it land on another section too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 is in the old Access format and is kept as it is, so it can only be read: your notes cannot be saved in it. The notes you write now are put in unsaved-notes.txt, beside Orlenta&apos;s settings file, when you close Orlenta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BookSchema</name>
    <message>
        <source>The book file %1 is in use by another program and could not be opened. Close that program and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 is damaged and cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 could not be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 holds no table tblMain, so it is not a book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table tblMain in %1 lacks the %2 %3, so it is not a book (a book has ID, page, roman, body and note).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the book file %1, tblMain is a view drawn from other tables rather than a table of its own, so Orlenta opens the book read-only: your notes cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 holds triggers, commands that would run with every note written into it and could change the book. Orlenta opens it read-only: your notes cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the book file %1 the sections of tblMain cannot be told apart, so a note could land on the wrong one. Orlenta opens it read-only: your notes cannot be saved.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Bookmarks</name>
    <message>
        <source> There are no Bookmarks to edit/remove. Please add at least one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlenta could not write your bookmarks to the settings file %1.<byte value="xd"/>
<byte value="xd"/>
They stay in the BookMark menu until you close Orlenta. The settings file could not be read when Orlenta started, so it is left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlenta could not write your bookmarks to the settings file.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
They stay in the BookMark menu, and Orlenta tries again when you close it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConversionRecovery</name>
    <message>
        <source>The conversion of the book file %1 was stopped before it was finished, and %2 could not be renamed to %1 (%3).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CriteriaLexer</name>
    <message>
        <source>%1: %2 at character %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected character &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterminated quoted text starting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unterminated name in brackets starting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CriteriaParser</name>
    <message>
        <source>Syntax error in criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>nested more than %1 levels deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &apos;)&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a field name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown field &apos;%1&apos; in criteria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected NULL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected LIKE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a quoted pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a comparison operator, LIKE or IS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a number or a quoted text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DailyBackup</name>
    <message>
        <source>the folder %1 could not be made</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatabaseLocation</name>
    <message>
        <source>Unable to find: %1<byte value="xd"/>
<byte value="xd"/>
Please make sure it is in the same directory as this program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteBinding</name>
    <message>
        <source>Orlenta could not make today&apos;s backup copy of the book in %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your notes are still saved in the book as usual. Orlenta tries the copy again on the next day you write a note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file is not open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section %1 is not in the book file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note is kept and will be saved as soon as the book can be written to again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note on section %1 could not be saved in the book.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file is in the old Access format, kept as it is, so no note can be saved in it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The note is kept, and put in %1 when you close Orlenta. To have your notes saved in the book itself, convert it: start Orlenta again and answer Yes when it offers to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your note on section %1 could not be saved in the book:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your notes on sections %1 could not be saved in the book:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It has been written to this file, so that you can copy it back later:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They have been written to this file, so that you can copy them back later:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nor could it be written to the file that keeps such notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nor could they be written to the file that keeps such notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here it is, so that you can copy it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Here they are, so that you can copy them:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OldFormatBook</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 is in the old Access format. Orlenta keeps your notes in its own format, so it will make a converted copy under that name and keep the original file, unchanged, as %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 is in the old Access format. Orlenta keeps your notes in its own format, so it will make a converted copy at %2. The original file is not changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlenta cannot open the book file %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 could not be converted: the folder %2 cannot be made. The original file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting the book to Orlenta&apos;s format...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlenta will now close. To read the book without converting it, start Orlenta again and answer No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlenta will now close. Nothing has been saved, and the book file is unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputCommands</name>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page could not be printed.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current page as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no notes in the book yet, so there is nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all your notes as text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please highlight some text first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageComposer</name>
    <message>
        <source>No more text found with your attributes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no paragraphs with the text you chose. Try other text, or less text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - Section: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  p.%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  pp.%1-%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WARNING: You requested more than 32,000 characters, which is more than can be displayed. This output has been truncated to 31500 characters.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PageNavigation</name>
    <message>
        <source>Page %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please press the UnQuery button to return all the paragraphs back before using this tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can&apos;t use this tool in a query. Press the UnQuery button if need be.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PagesNotWhole</name>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the book file %1, the page of the section with ID %2 is not a whole number. The book is read as usual, but that section may be shown on the wrong page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the book file %1, the page of %2 sections is not a whole number: those with ID %3. The book is read as usual, but those sections may be shown on the wrong page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PatternCompile</name>
    <message>
        <source>Invalid pattern string: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the range %1-%2 at character %3 runs backwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bracket opened at character %1 is never closed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has too many bracket groups.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordSet</name>
    <message>
        <source>The bookmark belongs to another record set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bookmark does not mark a record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown field &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No current record.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RecordSourceParser</name>
    <message>
        <source>Syntax error in SELECT statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected WHERE or the end of the statement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected a table name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown table &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The record source is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax error in record source: unexpected &apos;%1&apos; at character %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected &apos;*&apos; or a field name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown field &apos;%1&apos; in SELECT statement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected FROM</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveTextFile</name>
    <message>
        <source>%1 is the book Orlenta has open, with all your notes in it, so it was not written over. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Exists. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Orlenta starts with the default settings and leaves that file as it is, so the settings of this session will not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Your settings file %1 is not a plain file, so it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings file %1 could not be read (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings file %1 is larger than %2 MB, far too large to be a settings file, so it was not read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: it was not read at start, so it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: the folder %2 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StagedPagePrinter</name>
    <message>
        <source>%1 could not be written: the disk is full where the printout is put together first (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: the printout put together first in %2 came out incomplete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: there is no room for the temporary copy (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer %1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer could not start a new page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printer reported an error; the page may not have been printed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextFind</name>
    <message>
        <source>Please enter some text to first look for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking through the rest of the book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were no more paragraphs found containing your search text.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnsavedNotes</name>
    <message>
        <source>%1 could not be written: the folder %2 could not be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a plain file, so it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read (%2), so it was left as it was.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>YourNotesModel</name>
    <message>
        <source>Section %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 note</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>orlenta::app::frmAbout</name>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Study Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Book file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved notes:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other study tools from Sarenic Software:<byte value="xd"/>
<byte value="xd"/>
Daily Readings: a passage for every day of the year<byte value="xd"/>
Concordance: every word of the book and the sections that hold it<byte value="xd"/>
Memory Cards: short passages to learn by heart<byte value="xd"/>
Gathering Planner: readings and music for community meetings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::app::frmMain</name>
    <message>
        <source>Sarenic Quillery Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCATE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orlenta cannot open the book file %1<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The book file %1 holds no sections, so there is nothing to read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;BookMark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export to Text File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export All &amp;Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;This text in new window...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Headers Index...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Note Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sections per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Small</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Extra Large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Really too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Your Note...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Your &amp;Notes...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Goto Page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Feast Preparation Wizard...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit/Remove BookMarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Sarenic Software you can get!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::core::WaitNotice</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::notes::frmAddBookMark</name>
    <message>
        <source>Describe your bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add BookMark to Section: %1, page %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a description for this section&apos;s bookmark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no more free spaces for your bookmarks. Use the BOOKMARK menu to delete one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::notes::frmBookMark</name>
    <message>
        <source>Bookmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit/Remove your bookmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description of bookmark %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear bookmark %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::notes::frmNoteSearch</name>
    <message>
        <source>Search Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter text to search for.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No more notes contain the text: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::notes::frmYourNotes</name>
    <message>
        <source>Your Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter your notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the notes holding this text are listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::options::frmoptions</name>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source># of sections to display per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text C&amp;olor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back C&amp;olor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::output::frmPrint</name>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::output::frmTempWindow</name>
    <message>
        <source>Temporary Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy of the page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cl&amp;ose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please highlight some test first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::reader::DataNavigator</name>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the page that starts with the first section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the page that starts one section back (Ctrl+PgUp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the page that starts one section on (Ctrl+PgDown)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the page that starts with the last section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to move around</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::reader::GoToFrame</name>
    <message>
        <source>To Section...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes to the start of the division chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Headers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::reader::MoveFrame</name>
    <message>
        <source>Moving between pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printed page of the book to show</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::reader::ReadingFrame</name>
    <message>
        <source>Page text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note on this section</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Your Note Here<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter note here</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::reader::frmGoto</name>
    <message>
        <source>Go to page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page to go to, from %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter or choose a number between %1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::search::FindFrame</name>
    <message>
        <source>Text to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any Part</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selects the next place on the page, or goes to the next section, that holds the text to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes to the previous section that holds the text to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes to the first section that holds the text to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goes to the last section that holds the text to look for</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::search::QueryFrame</name>
    <message>
        <source>Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;UnQuery</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::search::frmHeaders</name>
    <message>
        <source> Page: %1  %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Headers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-Click the Paragraph to View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to this text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headers from your &apos;Query&apos; (%1 displayed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All headers from current page onward (%1 displayed)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::search::frmQuery</name>
    <message>
        <source>Query to view only certain paragraphs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter text(s) to search for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Join of term %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joins term %1 to the terms above it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View results in a header index (Like a list)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear &amp;Form</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter some text to look for in at least the first text box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking through the rest of the book...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in Displaying Query: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query Results:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There were %1 paragraph/sections found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To see a nice list of their headers choose the VIEW menu then the HEADERS INDEX option.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::wizard::frmFeast</name>
    <message>
        <source>The printer stopped: %1 of the %2 Writings were printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text File (*.txt)|*.txt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Feast Writings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Feast Writings were not saved.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done. Now exit this program and go to your copy of Microsoft Word, or Lotus Word Pro, or WordPerfect etc. and load the file: <byte value="xd"/>
<byte value="xd"/>
%1 to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a concept or theme for this Feast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, there were no sections containing your text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 Writtings were found, while you requested  %2<byte value="xd"/>
<byte value="xd"/>
Continue on?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the name of the Assembly administering this Feast. eg &apos;Local Spiritual Assembly of the Sarenics of London&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the name of the Feast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many Writings to Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many Writings would you like to use? You will be able to change this later if you wish.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic for this Feast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter ONE word describing a theme for the Writings to be selected. eg &apos;unity&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How would you like to output the Writings you chose? SAVE TO DISK is strongly recommended as it gives you more control.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>19-Day Feast Preparation Wizard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 of 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Writings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&gt;&gt; &amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save to Disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of 5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>orlenta::wizard::frmFeastSelect</name>
    <message>
        <source>Page: %1    %2...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select those Writtings for your Feast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click on those Writings you would like.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writings found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only 500 headers can be shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select at least one item please.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
