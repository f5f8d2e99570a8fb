// Decodes a sound file with GStreamer, as the player does, and measures what a listener hears.
#pragma once

#include <QString>
#include <vector>

struct AudioMeasure {
    QString error;  // empty when the file decoded
    double seconds = 0;
    double peak = 0;               // largest sample, 1.0 is full scale
    long clipped = 0;              // samples at full scale
    double rmsDb = -200;           // of the whole file
    std::vector<double> secondDb;  // of each whole second
};

AudioMeasure measureAudio(const QString& path);
