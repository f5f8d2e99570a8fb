#pragma once

#include <QByteArray>

namespace vellaro::test {

// Registers, in this process only, a media type known by its first bytes and a decoder for it
// that swallows every buffer and event and never gives anything out: a pipeline playing such a
// file never prerolls, as with a decoder that has hung. Call after gst_init.
void registerStallingDecoder();

// The contents of a file of that type.
QByteArray stallingFileContents();

}  // namespace vellaro::test
