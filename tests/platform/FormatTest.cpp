/*
 * Pins the exact text plat::Format produces by comparing its output with literal strings. Tables
 * pair an expected string with a deferred call, and ExpectAll runs a table from start to end. The
 * integer and real tables run a second time under a German locale, so the output may not depend on
 * the process locale. The expected strings fix details that differ between C run-time libraries,
 * such as three-digit exponents, 1.#INF and pointers without a 0x prefix.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/Format.h"

namespace {

using plat::Format;

// The call is stored as a lambda because argument types and counts differ from case to case. It
// runs only when ExpectAll invokes it, so it sees the locale in force at that moment.
struct FormatCase {
    const char* expected;
    std::function<std::string()> format;
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Edge cases in the table: a zero with precision 0 prints no digits, # adds no prefix to a zero
// (%#x gives 0), %hd keeps the low 16 bits (65537 is 0x10001, so 1), and a negative * width means
// left-justified, so -5 pads on the right.
std::vector<FormatCase> IntegerCases()
{
    return {
        {"42", [] { return Format("%d", 42); }},
        {"   42", [] { return Format("%5d", 42); }},
        {"42   |", [] { return Format("%-5d|", 42); }},
        {"-0042", [] { return Format("%05d", -42); }},
        {"+5 | 5", [] { return Format("%+d |% d", 5, 5); }},
        {"05", [] { return Format("%2.2d", 5); }},
        {"123", [] { return Format("%2.2d", 123); }},
        {"  007", [] {
             const char* zeroFlagWithPrecision = "%05.3d";  // the compiler would warn about the literal
             // Precision 3 makes 007 first; with a precision given, the 0 flag is ignored, so the
             // width of 5 is filled with spaces.
             return Format(zeroFlagWithPrecision, 7);
         }},
        {"[]", [] { return Format("[%.0d]", 0); }},
        {"-7", [] { return Format("%i", -7); }},
        {"4294967295", [] { return Format("%u", 4294967295u); }},
        {"ff FF 0xff 0X1A 0", [] { return Format("%x %X %#x %#X %#x", 255, 255, 255, 26, 0); }},
        {"10 010", [] { return Format("%o %#o", 8, 8); }},
        {"1234567890123 18446744073709551615", [] { return Format("%ld %lu", 1234567890123L, ULONG_MAX); }},
        {"-9223372036854775808", [] { return Format("%lld", LLONG_MIN); }},
        {"1", [] { return Format("%hd", 65537); }},
        {"   42|42   |", [] { return Format("%*d|%*d|", 5, 42, -5, 42); }},
        {"100%", [] { return Format("%d%%", 100); }},
    };
}

// %c takes a code point and emits UTF-8, so 0xE9 becomes the two bytes C3 A9. %p prints 16
// upper-case digits, zero-filled.
std::vector<FormatCase> TextCases()
{
    return {
        {"A|  A|A  |", [] { return Format("%c|%3c|%-3c|", 'A', 'A', 'A'); }},
        {"\xC3\xA9", [] { return Format("%c", 0xE9); }},
        {"abc|ab|  abc", [] { return Format("%s|%.2s|%5s", "abc", "abc", "abc"); }},
        // Widths and precisions count characters, never cutting one: "äbc" is 3 characters.
        {"  \xC3\xA4" "bc|\xC3\xA4|", [] { return Format("%5s|%.1s|", "\xC3\xA4" "bc", "\xC3\xA4" "bc"); }},
        {"(null)", [] {
             const char* volatile none = nullptr;  // volatile: keeps the compiler from refusing it
             return Format("%s", none);
         }},
        {"000000000000001A", [] { return Format("%p", reinterpret_cast<void*>(0x1A)); }},
    };
}

// Rounding works on the 17-digit decimal form: 0.125 is an exact tie and gives 0.13, while 0.35 is
// stored as 0.34999999999999998 and gives 0.3. %g picks its style after rounding: 999999.5 becomes
// 1000000 at six digits, its exponent 6 reaches the precision, and 1e+006 results. A negative
// value that rounds to zero keeps its sign.
std::vector<FormatCase> RealCases()
{
    return {
        {"3.141590", [] { return Format("%f", 3.14159); }},
        {"   3.142|3.142   |-003.142", [] { return Format("%8.3f|%-8.3f|%08.3f", 3.14159, 3.14159, -3.14159); }},
        {"+2.0 3.", [] { return Format("%+.1f %#.0f", 2.0, 3.0); }},
        // The digit string is rounded half up: exact ties go away from zero.
        {"1 3 0.3 0.13", [] { return Format("%.0f %.0f %.1f %.2f", 0.5, 2.5, 0.25, 0.125); }},
        // Values just below a tie stay below it.
        {"2.67 1.00 0.3", [] { return Format("%.2f %.2f %.1f", 2.675, 1.005, 0.35); }},
        // Only 17 significant digits exist; further ones print as zeros.
        {"0.10000000000000001000", [] { return Format("%.20f", 0.1); }},
        {"100000000000000000000.000000", [] { return Format("%f", 1e20); }},
        {"-0.000", [] { return Format("%.3f", -0.0004); }},
        {"0.100", [] { return Format("%.3f", 0.1f); }},
        {"1.500e-005", [] { return Format("%.3e", 1.5e-5); }},
        {"0.000000e+000 1.234560E+005", [] { return Format("%e %E", 0.0, 123456.0); }},
        {"5e+010 1.e-003 1.00e+001", [] { return Format("%.0e %#.0e %.2e", 5e10, 1e-3, 9.999); }},
        {"1.000000e-300 -2.5e+300", [] { return Format("%e %.1e", 1e-300, -2.5e300); }},
        {"1e-006", [] { return Format("%g", 1e-6); }},
        {"2.55e+006", [] { return Format("%.*g", 6, 2550000.0); }},
        {"100000 1e+006 0.0001 1e-005", [] { return Format("%g %g %g %g", 100000.0, 1000000.0, 0.0001, 0.00001); }},
        {"0.1 3.276 0 -1.5", [] { return Format("%g %g %g %g", 0.1, 3.276, 0.0, -1.5); }},
        {"1.00000 1E-010 0.00123", [] { return Format("%#g %G %.3g", 1.0, 1e-10, 0.0012345); }},
        {"1e+006 1.23457e+008", [] { return Format("%g %g", 999999.5, 123456789.0); }},
        {"     3.142|0.10000000000000001", [] { return Format("%10.4g|%.20g", 3.14159, 0.1); }},
        {"1.#INF -1.#INF 1.#QNAN", [] { return Format("%f %e %g", kInf, -kInf, kNaN); }},
        {"    1.#INF|1.#QNAN |+1.#INF", [] { return Format("%10f|%-8g|%+.2f", kInf, kNaN, kInf); }},
    };
}

void ExpectAll(const std::vector<FormatCase>& cases)
{
    // EXPECT_EQ does not stop the loop, so one run reports all failing cases of a table.
    for (const auto& testCase : cases) EXPECT_EQ(testCase.format(), testCase.expected);
}

TEST(FormatTest, Integers) { ExpectAll(IntegerCases()); }

TEST(FormatTest, CharactersAndStrings) { ExpectAll(TextCases()); }

TEST(FormatTest, RealsFollowTheOriginalRunTime) { ExpectAll(RealCases()); }

TEST(FormatTest, LargeFixedValuesKeepSeventeenDigits)
{
    const std::string text = Format("%.0f", 1e300);
    // 1e300 has 301 digits before the point: the 17 significant ones, then 284 zeros as filler.
    EXPECT_EQ(text, "10000000000000001" + std::string(284, '0'));
}

TEST(FormatTest, PercentNWritesNothing)
{
    // Starts at -1, a value %n could not store here, so an unchanged count proves that nothing was
    // written.
    int count = -1;
    EXPECT_EQ(Format("ab%ncd", &count), "abcd");
    EXPECT_EQ(count, -1);
}

TEST(FormatTest, SameOutputUnderAGermanLocale)
{
    // A null locale argument only queries. The name is copied because the next setlocale call may
    // overwrite the returned buffer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    ExpectAll(IntegerCases());
    ExpectAll(RealCases());
    // The locale is process-wide, so it has to be put back or later tests would run under the
    // German one.
    std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
