/*
 * Returns paths from macros the build must supply, since neither this source nor its header
 * defines them.
 */
#include "tests/support/TestPaths.h"

namespace test_paths {

std::filesystem::path Fixtures()
{
    return IZLAB_FIXTURES;
}

std::filesystem::path FuzzRegressions()
{
    return IZLAB_FUZZ_REGRESSIONS;
}

const char* SimInstrumentProgram()
{
    return IZLAB_SIMINSTRUMENT;
}

const char* SanitizerChildProgram()
{
    return IZLAB_SANITIZER_CHILD;
}

}  // namespace test_paths
