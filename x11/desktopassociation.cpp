#include "x11/desktopassociation.h"

#include "x11/childprocess.h"

namespace lumora::x11 {

namespace {

constexpr int QueryTimeoutMs = 5000;

std::string AskXdgMime(const std::vector<std::string> &arguments)
{
    return QueryFirstLine("xdg-mime", arguments, QueryTimeoutMs).value_or(std::string());
}

} // namespace

std::string MimeTypeOf(const std::string &nativePath)
{
    return AskXdgMime({"query", "filetype", nativePath});
}

std::string DefaultApplicationFor(const std::string &mimeType)
{
    return mimeType.empty() ? std::string() : AskXdgMime({"query", "default", mimeType});
}

bool OpenWithDesktop(const std::string &target, const std::string &workingDirectory)
{
    return StartDetached("xdg-open", {target}, workingDirectory);
}

} // namespace lumora::x11
