// The settings reader on any bytes: it must give a record that saves as a whole 32-line file,
// and that file must load again with nothing reset and save to the same bytes.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "settings/Options.h"
#include "settings/OptionsFile.h"

using vellaro::fuzz::check;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vellaro::fuzz::silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const vellaro::OptionsReadResult first = vellaro::parseOptionsFile(bytes);
    check(!first.fileMissing, "bytes read are never a missing file");
    check(first.reset.size() <= 32, "at most every field is reset");
    check(first.options.CdName == first.options.LangText[vellaro::kWordCount],
          "the CD name is word 18");

    const QByteArray saved = vellaro::formatOptionsFile(first.options);
    check(saved.count('\n') == 32 && saved.count("\r\n") == 32 && saved.endsWith("\r\n"),
          "a save writes 32 lines, each ended by CR LF");

    const vellaro::OptionsReadResult again = vellaro::parseOptionsFile(saved);
    check(again.reset.isEmpty(), "a saved file loads with nothing reset");
    check(vellaro::formatOptionsFile(again.options) == saved, "load and save change nothing more");
    return 0;
}
