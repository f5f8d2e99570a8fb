#pragma once

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace vellaro::fuzz {

// A promise of the code under test that an input broke: libFuzzer keeps that input as a finding.
// Each promise is worded once, so its text finds the check.
inline void check(bool kept, const char* promise) {
    if (kept)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

// Qt warns about every file name with a NUL in it; millions of such lines would hide a finding.
inline void silenceQtMessages() {
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

}  // namespace vellaro::fuzz
