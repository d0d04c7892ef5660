// Writes the program's help from its own tables: izlab_makehelp <help file>, for instance
// build/izlab.html; the topic pages go into the folder beside it.

#include <iostream>
#include <string>

#include "app/HelpBook.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: izlab_makehelp <help file>\n";
        return 2;
    }
    std::string error;
    if (!HelpBook().Write(argv[1], error)) {
        std::cerr << error << "\n";
        return 1;
    }
    return 0;
}
