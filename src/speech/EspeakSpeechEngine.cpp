#include "speech/EspeakSpeechEngine.h"

#include <espeak-ng/speak_lib.h>
#include <gst/app/gstappsrc.h>
#include <gst/audio/audio.h>
#include <gst/gst.h>

#include <cstring>
#include <vector>

#include "platform/GstStart.h"

namespace vellaro {
namespace {

using Samples = std::vector<short>;

int collectSamples(short* wav, int count, espeak_EVENT* events) {
    if (wav && count > 0) {
        auto* samples = static_cast<Samples*>(events->user_data);
        samples->insert(samples->end(), wav, wav + count);
    }
    return 0;
}

// espeak-ng exists once per process. Its sample rate, or 0 when it has no English voice.
int espeakSampleRate() {
    static const int rate = [] {
        // Without the flag, missing voice data would end the whole program.
        const int r =
            espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (r <= 0 || espeak_SetVoiceByName("en") != EE_OK)
            return 0;
        espeak_SetSynthCallback(collectSamples);
        return r;
    }();
    return rate;
}

// Synchronous mode: every sample has been handed to collectSamples when this returns.
Samples synthesise(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    Samples samples;
    espeak_Synth(utf8.constData(), static_cast<size_t>(utf8.size()) + 1, 0, POS_CHARACTER, 0,
                 espeakCHARS_UTF8, nullptr, &samples);
    return samples;
}

GstBuffer* toBuffer(const Samples& samples, int rate) {
    GstBuffer* buffer = gst_buffer_new_memdup(samples.data(), samples.size() * sizeof(short));
    GST_BUFFER_PTS(buffer) = 0;
    GST_BUFFER_DURATION(buffer) =
        gst_util_uint64_scale(samples.size(), GST_SECOND, static_cast<guint64>(rate));
    return buffer;
}

// The voice's languages: each a priority byte, the tag and a terminating zero, until a zero
// priority.
QList<VoiceLanguage> languagesOf(const espeak_VOICE& voice) {
    QList<VoiceLanguage> languages;
    for (const char* entry = voice.languages; entry && *entry;) {
        const char* tag = entry + 1;
        languages.append({QString::fromUtf8(tag), static_cast<unsigned char>(*entry)});
        entry = tag + std::strlen(tag) + 1;
    }
    return languages;
}

}  // namespace

EspeakSpeechEngine::EspeakSpeechEngine() = default;

// Made at the first phrase, so that the window shows before espeak-ng reads its voices and
// GStreamer starts.
void EspeakSpeechEngine::makePipeline() {
    if (pipelineMade_)
        return;
    pipelineMade_ = true;
    sampleRate_ = espeakSampleRate();
    if (sampleRate_ == 0)
        return;
    gst_start::waitUntilReady();

    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(
        "appsrc name=speech ! audioconvert ! audioresample ! autoaudiosink", &error);
    if (error) {
        // A missing element: speech stays silent rather than half-built.
        g_error_free(error);
        if (pipeline)
            gst_object_unref(gst_object_ref_sink(pipeline));
        return;
    }
    pipeline_ = GST_ELEMENT(gst_object_ref_sink(pipeline));
    source_ = gst_bin_get_by_name(GST_BIN(pipeline_), "speech");

    GstAudioInfo info;
    gst_audio_info_set_format(&info, GST_AUDIO_FORMAT_S16, sampleRate_, 1, nullptr);
    GstCaps* caps = gst_audio_info_to_caps(&info);
    g_object_set(source_, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
    gst_caps_unref(caps);

    GstBus* bus = gst_element_get_bus(pipeline_);
    busWatch_ = gst_bus_add_watch(
        bus,
        [](GstBus*, GstMessage* message, gpointer self) -> gboolean {
            const GstMessageType type = GST_MESSAGE_TYPE(message);
            // Back to NULL also releases the sound server's stream until the next speak.
            if (type == GST_MESSAGE_EOS || type == GST_MESSAGE_ERROR)
                static_cast<EspeakSpeechEngine*>(self)->stop();
            return TRUE;
        },
        this);
    gst_object_unref(bus);
}

EspeakSpeechEngine::~EspeakSpeechEngine() {
    if (!pipeline_)
        return;
    stop();
    if (busWatch_)
        g_source_remove(busWatch_);
    gst_object_unref(source_);
    gst_object_unref(pipeline_);
}

void EspeakSpeechEngine::speak(const QString& text) {
    stop();
    makePipeline();
    if (!pipeline_ || text.trimmed().isEmpty())
        return;
    const Samples samples = synthesise(text);
    if (samples.empty())
        return;

    // The source only takes data once the pipeline has left NULL.
    if (gst_element_set_state(pipeline_, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE ||
        gst_app_src_push_buffer(GST_APP_SRC(source_), toBuffer(samples, sampleRate_)) !=
            GST_FLOW_OK) {
        stop();
        return;
    }
    gst_app_src_end_of_stream(GST_APP_SRC(source_));
    speaking_ = true;
}

SpeechEngineInfo EspeakSpeechEngine::info() const {
    SpeechEngineInfo info;
    info.name = QStringLiteral("eSpeak NG ") + QString::fromUtf8(espeak_Info(nullptr));
    info.voicesPackage = QStringLiteral("espeak-ng-data");
    // Without its data the library never started, and it has no voices to list.
    if (espeakSampleRate() == 0)
        return info;
    if (const espeak_VOICE* current = espeak_GetCurrentVoice(); current && current->name)
        info.voice = QString::fromUtf8(current->name).trimmed();
    // The list is read from the voice files each time: it is what is installed now.
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (int i = 0; voices && voices[i]; ++i) {
        const QString name = QString::fromUtf8(voices[i]->name).trimmed();
        info.voices.append(name);
        info.voiceLanguages.insert(name, languagesOf(*voices[i]));
    }
    return info;
}

void EspeakSpeechEngine::setVoice(const QString& name) {
    if (espeakSampleRate() == 0 || name.isEmpty() ||
        espeak_SetVoiceByName(name.toUtf8().constData()) == EE_OK)
        return;
    // The list trims the names it gives; a few voice files end theirs with a blank.
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (int i = 0; voices && voices[i]; ++i) {
        if (QString::fromUtf8(voices[i]->name).trimmed() == name) {
            espeak_SetVoiceByName(voices[i]->name);
            return;
        }
    }
}

void EspeakSpeechEngine::stop() {
    // Going to NULL also flushes the bus, so an end message of the old phrase never arrives.
    if (pipeline_)
        gst_element_set_state(pipeline_, GST_STATE_NULL);
    speaking_ = false;
}

}  // namespace vellaro
