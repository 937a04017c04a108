# The program's names and versions, written down only here. They feed the project description, the
# Windows version block, and the Linux program's note and desktop entry.
set(CompanyName "Вармелон 9")
set(ProductName "Ксантар1")
set(FileVersion "1.00")
set(ProductVersion "${FileVersion}")
set(InternalName "клавенто")
set(OriginalFilename "${InternalName}.exe")
set(IDENTITY_KEYS CompanyName ProductName FileVersion ProductVersion InternalName OriginalFilename)

set(VERSION 1.0.0.0)
# For the Linux command, its icon and its windows' class.
set(ASCII_NAME klavento)
