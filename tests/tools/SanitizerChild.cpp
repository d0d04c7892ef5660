// A program that does one wrong thing a sanitizer reports, for the tests of how a spawned
// program's reports reach the test: "overflow" adds past the largest int (undefined behaviour),
// "heap" reads past the end of a heap block; anything else ends cleanly. Built with the address and
// undefined-behaviour sanitizers in every build.
#include <climits>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv)
{
    const char* what = argc > 1 ? argv[1] : "";
    if (std::strcmp(what, "overflow") == 0) {
        int largest = INT_MAX;
        largest += argc;
        std::printf("%d\n", largest);
    } else if (std::strcmp(what, "heap") == 0) {
        const std::vector<int> block(static_cast<std::size_t>(argc));
        std::printf("%d\n", block.data()[argc]);
    }
    return 0;
}
