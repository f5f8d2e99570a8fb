#include "media/GstMediaProbe.h"

#include <gst/pbutils/pbutils.h>
#include <QUrl>

#include "media/GstHandles.h"
#include "platform/GstStart.h"

namespace vellaro {

namespace {

// A file the decoders cannot make sense of in this time is taken as unplayable, so a folder of
// odd files cannot hold the carer up for long.
constexpr GstClockTime kProbeTimeout = 3 * GST_SECOND;

struct StreamListFree {
    void operator()(GList* list) const { gst_discoverer_stream_info_list_free(list); }
};
using StreamList = std::unique_ptr<GList, StreamListFree>;

bool holdsMovingPicture(GstDiscovererInfo* info) {
    const StreamList videos(gst_discoverer_info_get_video_streams(info));
    for (GList* item = videos.get(); item; item = item->next) {
        if (!gst_discoverer_video_info_is_image(GST_DISCOVERER_VIDEO_INFO(item->data)))
            return true;
    }
    return false;
}

}  // namespace

GstMediaProbe::GstMediaProbe() = default;

MediaKind GstMediaProbe::probe(const QString& path) {
    gst_start::waitUntilReady();
    const std::unique_ptr<GstDiscoverer, GstObjectUnref> discoverer(
        gst_discoverer_new(kProbeTimeout, nullptr));
    if (!discoverer)
        return MediaKind::Unplayable;
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded();
    const std::unique_ptr<GstDiscovererInfo, GstObjectUnref> info(
        gst_discoverer_discover_uri(discoverer.get(), uri.constData(), nullptr));
    if (!info || gst_discoverer_info_get_result(info.get()) != GST_DISCOVERER_OK)
        return MediaKind::Unplayable;
    if (holdsMovingPicture(info.get()))
        return MediaKind::Movie;
    const StreamList sounds(gst_discoverer_info_get_audio_streams(info.get()));
    return sounds ? MediaKind::Song : MediaKind::Unplayable;
}

}  // namespace vellaro
