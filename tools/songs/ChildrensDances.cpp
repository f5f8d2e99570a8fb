// Children's music: the lullaby, the merry-go-round waltz and the toy-box polka.
#include "Harmony.h"
#include "SongBook.h"

namespace songs {

Song littleTike() {
    Song song{"little_tike.mp3", 84, {}, {}};
    Part musicBox = addPart(song, {0, 10, 118, 60, 70}, 96);
    Part harp = addPart(song, {1, 46, 96, 72, 70}, 78);
    Part strings = addPart(song, {2, 49, 70, 56, 80}, 60);
    Part celesta = addPart(song, {3, 8, 84, 80, 80}, 74);
    Part bass = addPart(song, {4, 32, 80, 64, 50}, 70);
    strings.setGate(1.0);

    constexpr std::string_view kCradle =
        "a4h c5q | g4h bb4q | a4q g4q f4q | c5h. | d5h f5q | e5h c5q | d5q c5q bb4q | a4h.";
    constexpr std::string_view kCradleChords = "F | C7 | F | C | Bb | C7 | Gm C7 | F";
    constexpr std::string_view kStars =
        "c5h a4q | d5h bb4q | c5q a4q f4q | g4h. | a4q bb4q c5q | d5h f5q | e5q d5q c5q | f5h.";
    constexpr std::string_view kStarsChords = "F | Bb | F | C | F | Bb | C7 | F";

    auto rock = [&](std::string_view chords, double from, double to) {
        auto spans = progression(chords, from, 3);
        comp(harp, spans, from, to, 0.5, "R23432", 53, 1.6);
        comp(strings, spans, from, to, 3, "C", 53, 1.0);
        comp(bass, spans, from, to, 3, "R", 41, 0.95);
    };

    // The harp rocks the cradle alone for two bars.
    rock("F | C7", 0, 6);
    double beat = 6;
    auto verse = [&](std::string_view melody, std::string_view chords, bool twinkle) {
        double end = musicBox.line(beat, melody);
        if (twinkle) {
            celesta.line(beat, melody, 12);
        }
        rock(chords, beat, end);
        beat = end;
    };
    verse(kCradle, kCradleChords, false);
    verse(kCradle, kCradleChords, true);
    verse(kStars, kStarsChords, false);
    verse(kCradle, kCradleChords, true);

    // Sleep tight: the tune's last bars once more, softly, and a long chord.
    musicBox.line(beat, "d5q c5q bb4q | a4h.", 0, 80);
    rock("Gm C7 | F", beat, beat + 6);
    harp.chord(beat + 6, 3, {53, 57, 60, 65});
    strings.chord(beat + 6, 3, {53, 57, 60});
    return song;
}

Song merryGoRound() {
    Song song{"merry_go_round.mp3", 150, {}, {}};
    Part calliope = addPart(song, {0, 82, 108, 64, 50}, 98);
    Part accordion = addPart(song, {1, 21, 84, 80, 40}, 76);
    Part tuba = addPart(song, {2, 58, 108, 56, 30}, 92);
    Part glock = addPart(song, {3, 9, 76, 40, 60}, 80);
    Part kit = addPart(song, {kDrums, 0, 84, 64, 40});

    constexpr std::string_view kRide =
        "g4q b4q d5q | g5h e5q | d5h b4q | c5h. | a4q c5q e5q | a5h f#5q | e5q d5q c5q | b4h.";
    constexpr std::string_view kRideChords = "G | C | G | Am | Am | D | D7 | G";
    constexpr std::string_view kRideHome =
        "g4q b4q d5q | g5h e5q | d5h b4q | c5h. | a4q c5q e5q | a5q c6q a5q | d5h f#5q | g5h.";
    constexpr std::string_view kRideHomeChords = "G | C | G | Am | Am | D7 | D7 | G";
    constexpr std::string_view kHorses =
        "e5h g5q | c6h. | b5q a5q g5q | f5h. | d5h f5q | a5h. | g5q f5q d5q | c5h d5q";
    constexpr std::string_view kHorsesChords = "C | C | G7 | G7 | Dm | F | G7 | C";

    auto turn = [&](std::string_view chords, double from, double to) {
        auto spans = progression(chords, from, 3);
        comp(tuba, spans, from, to, 1, "R..F..", 40);
        comp(accordion, spans, from, to, 1, ".CC", 55, 0.6);
        drums(kit, from, to, 1, {{kit::kTriangle, "o.."}, {kit::kWoodHigh, ".oo"}});
    };

    // The roundabout starts to turn.
    turn("G | D7 | G | D7", 0, 12);
    double beat = 12;
    auto ride = [&](std::string_view melody, std::string_view chords, bool bells) {
        double end = calliope.line(beat, melody);
        if (bells) {
            glock.line(beat, melody, 12);
        }
        turn(chords, beat, end);
        beat = end;
    };
    ride(kRide, kRideChords, false);
    ride(kRideHome, kRideHomeChords, true);
    ride(kHorses, kHorsesChords, false);
    ride(kHorses, kHorsesChords, true);
    ride(kRideHome, kRideHomeChords, true);

    calliope.line(beat, "d5q g5q b5q | g5h.");
    turn("G | G", beat, beat + 3);
    accordion.chord(beat + 3, 3, {55, 59, 62});
    tuba.note(beat + 3, 3, 43);
    return song;
}

// A polka in 2/4: two beats a bar, bass on the beat and chords after it.
Song toyFactory() {
    Song song{"toy_factory.mp3", 120, {}, {}};
    Part clarinet = addPart(song, {0, 71, 112, 60, 40}, 100);
    Part xylophone = addPart(song, {1, 13, 92, 74, 40}, 88);
    Part accordion = addPart(song, {2, 21, 80, 84, 30}, 76);
    Part tuba = addPart(song, {3, 58, 110, 56, 30}, 96);
    Part musicBox = addPart(song, {4, 10, 96, 40, 50}, 88);
    Part kit = addPart(song, {kDrums, 0, 92, 64, 30});

    constexpr std::string_view kWindUp =
        "c5e a4e c5e f5e | a5q g5e f5e | e5e g5e c6e bb5e | a5q f5q | d5e f5e bb5e a5e |"
        " g5e bb5e e5e g5e | f5e a5e g5e e5e | f5q rq";
    constexpr std::string_view kWindUpChords = "F | F | C7 | F | Bb | C7 | F C7 | F";
    constexpr std::string_view kMarchOfToys =
        "c6s bb5s a5s g5s f5e a5e | g5s f5s e5s d5s c5e e5e | f5e a5e c6e a5e | g5q c5q |"
        " c6s bb5s a5s g5s f5e a5e | bb5s a5s g5s f5s e5e g5e | f5e c5e a4e c5e | f5q rq";
    constexpr std::string_view kMarchOfToysChords = "F | C7 | F | C7 | F | C7 | F | F";

    auto polka = [&](std::string_view chords, double from, double to) {
        auto spans = progression(chords, from, 2);
        comp(tuba, spans, from, to, 0.5, "R.F.", 41);
        comp(accordion, spans, from, to, 0.5, ".C.C", 57, 0.45);
        drums(kit, from, to, 0.5, {{kit::kKick, "x.x."}, {kit::kWoodHigh, ".x.x"}});
    };

    // The toy box opens with a wind-up of the music box.
    musicBox.line(0, "c5e f5e a5e c6e | bb5e g5e e5e c5e");
    polka("F | C7", 0, 4);
    double beat = 4;
    auto section = [&](std::string_view melody, std::string_view chords, Part& lead, Part* twin) {
        double end = lead.line(beat, melody);
        if (twin != nullptr) {
            twin->line(beat, melody, 12);
        }
        polka(chords, beat, end);
        beat = end;
    };
    section(kWindUp, kWindUpChords, clarinet, nullptr);
    section(kWindUp, kWindUpChords, clarinet, &xylophone);
    section(kMarchOfToys, kMarchOfToysChords, xylophone, &musicBox);
    section(kMarchOfToys, kMarchOfToysChords, clarinet, &xylophone);
    section(kWindUp, kWindUpChords, clarinet, &xylophone);
    section(kWindUp, kWindUpChords, clarinet, &musicBox);

    clarinet.line(beat, "c5e f5e a5e c6e | f6q");
    polka("F", beat, beat + 2);
    accordion.chord(beat + 2, 1, {57, 60, 65});
    tuba.note(beat + 2, 1, 41);
    drums(kit, beat + 2, beat + 3, 1, {{kit::kKick, "X"}, {kit::kSplash, "x"}});
    return song;
}

}  // namespace songs
