#pragma once

#include <QString>

#include <utility>

namespace lumora {

// What a step that can fail gives back: done, or the reason it was not. A result with more to tell
// (the path written, the bytes copied) derives from it and adds named fields.
struct Outcome {
    bool ok = false;
    QString error; // the system's reason when not ok
};

// A result of kind `Result` (an Outcome or one derived from it) that is done, its other fields at
// their start values.
template <class Result = Outcome> Result Succeeded()
{
    Result result;
    result.ok = true;
    return result;
}

// A result of kind `Result` that failed for `reason`, its other fields at their start values.
template <class Result = Outcome> Result Failed(QString reason)
{
    Result result;
    result.ok = false;
    result.error = std::move(reason);
    return result;
}

} // namespace lumora
