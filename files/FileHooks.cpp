#include "files/FileHooks.h"

#include "app/DocHooks.h"
#include "app/IzDoc.h"

void InstallFileHooks()
{
    g_docHooks.fileRetrieve = [](CIzDoc& document) { document.OnFileRetrieve(); };
}
