/*
 * Tests the split of a DOS path into a base and a list of names, and the way back from such a list
 * to a directory in DOS form.
 */
#include "core/dospath.h"

#include "support_printing.h"

using namespace lumora;

namespace {

using Parts = std::vector<std::u16string>;

} // namespace

TEST_CASE("a DOS path leads from the medium's root, the system's root or the program directory")
{
    // A relative path starts from these two names, so pics\b.bmp gives menu, sub, pics, b.bmp. In
    // the climbing case the third .. has nothing left to remove and is dropped.
    const Parts program{u"menu", u"sub"};
    const struct {
        const char *name;
        std::u16string path;
        DosPathBase base;
        Parts components;
    } cases[] = {
        {"the medium's drive, any case", u"d:\\Docs\\A.txt", DosPathBase::MediumRoot, {u"Docs", u"A.txt"}},
        {"a leading separator", u"/docs//a.txt", DosPathBase::MediumRoot, {u"docs", u"a.txt"}},
        {"relative", u"pics\\b.bmp", DosPathBase::MediumRoot, {u"menu", u"sub", u"pics", u"b.bmp"}},
        {"relative, climbing", u"..\\..\\..\\x", DosPathBase::MediumRoot, {u"x"}},
        {"the empty path is the program directory", u"", DosPathBase::MediumRoot, program},
        {"the system drive", u"C:\\tmp\\..\\etc", DosPathBase::SystemRoot, {u"etc"}},
        {"a drive without a separator", u"D:setup.exe", DosPathBase::MediumRoot, {u"setup.exe"}},
        {"a digit and a colon name no drive", u"1:b", DosPathBase::MediumRoot, {u"menu", u"sub", u"1:b"}},
    };
    for (const auto &c : cases) {
        INFO(std::string(c.name));
        const std::optional<DosPathParts> parts = SplitDosPath(c.path, u'D', program);
        REQUIRE(parts.has_value());
        CHECK(parts->base == c.base);
        CHECK(parts->components == c.components);
    }
}

TEST_CASE("another drive leads nowhere, and the medium may be another letter")
{
    // No value at all is not the same as an empty list of names: the drive is neither the medium's
    // nor C, so there is no base to start from.
    CHECK_FALSE(SplitDosPath(u"E:\\setup.exe", u'D', {}).has_value());
    CHECK_FALSE(SplitDosPath(u"D:\\setup.exe", u'G', {}).has_value());
    CHECK(SplitDosPath(u"g:\\setup.exe", u'G', {})->components == Parts{u"setup.exe"});
}

TEST_CASE("the program directory in DOS form")
{
    CHECK(DosDirectory(u'D', {}) == u"D:\\");
    // The letter comes out in upper case. The bare root above ends in a backslash, a directory
    // below it does not.
    CHECK(DosDirectory(u'd', {u"menu", u"sub"}) == u"D:\\menu\\sub");
    CHECK(PathComponents(u"\\a\\\\b/c/") == Parts{u"a", u"b", u"c"});
}
