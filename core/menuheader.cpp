#include "core/menuheader.h"

#define LUMORA_TEXT(x) #x
#define LUMORA_NUMBER(x) LUMORA_TEXT(x)

namespace lumora {

namespace {

// Spelt out at compile time, so that reading a header needs no number formatting.
constexpr char16_t Version[] = u"" LUMORA_NUMBER(LUMORA_VERSION_MAJOR) "." LUMORA_NUMBER(
    LUMORA_VERSION_MINOR) "." LUMORA_NUMBER(LUMORA_VERSION_PATCH);

} // namespace

std::u16string WriterTitle(Writer writer)
{
    return writer == Writer::Programmer ? u"Lumora Programmer" : u"Lumora Setup Wizard";
}

std::u16string HeaderLine(Writer writer)
{
    return WriterTitle(writer) + u" Menu Definition File. Version: " + Version;
}

bool IsAcceptedHeader(const std::u16string &line)
{
    return line == HeaderLine(Writer::Programmer) || line == HeaderLine(Writer::SetupWizard);
}

} // namespace lumora
