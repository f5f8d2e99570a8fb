// Rock music: drums, bass and lead in four feels - tribal toms, funk, a fast drive and a shuffle.
#include "Harmony.h"
#include "SongBook.h"

namespace songs {

Song rainDance() {
    Song song{"Rain_Dance.mp3", 110, {}, {}};
    Part lead = addPart(song, {0, 30, 100, 70, 50}, 100);
    Part rhythm = addPart(song, {1, 29, 84, 40, 30}, 84);
    Part bass = addPart(song, {2, 34, 112, 64, 20}, 100);
    Part kit = addPart(song, {kDrums, 0, 110, 64, 40});

    constexpr std::string_view kVerse =
        "e5q. g5e a5q b5q | a5e g5e e5q d5h | e5q. g5e a5q g5q | a5e b5e a5e g5e a5h |"
        " e5q. g5e a5q b5q | d6e b5e a5e g5e e5h | g5q. e5e g5q a5q | b5h. rq";
    constexpr std::string_view kVerseChords = "E5 | E5 | C5 | D5 | E5 | E5 | C5 | B5";
    constexpr std::string_view kChorus =
        "d6h b5q g5q | a5h. f#5q | g5q e5q g5q c6q | b5w | d6h b5q d6q | e6h d6q a5q |"
        " g5q a5q b5q c6q | b5h e5h";
    constexpr std::string_view kChorusChords = "G5 | D5 | C5 | E5 | G5 | D5 | C5 | E5";

    auto toms = [&](double from, double to) {
        drums(kit, from, to, 0.25,
              {{kit::kKick, "x.....x...x....."},
               {kit::kFloorTom, "x..x..x.x..x.x.."},
               {kit::kLowTom, "....x.......x..x"},
               {kit::kShaker, "o.o.o.o.o.o.o.o."}});
    };
    auto fullKit = [&](double from, double to) {
        drums(kit, from, to, 0.25,
              {{kit::kKick, "x.....x.x.x....."},
               {kit::kSnare, "....X.......X..."},
               {kit::kHat, "x.x.x.x.x.x.x.x."},
               {kit::kFloorTom, "x..x..x........."},
               {kit::kCrash, "X..............................................................."}});
    };
    auto verse = [&](double from) {
        double to = lead.line(from, kVerse);
        auto spans = progression(kVerseChords, from, 4);
        comp(bass, spans, from, to, 0.25, "R-.R-.R.R-.R.F.O", 40, 0.8);
        comp(rhythm, spans, from, to, 0.25, "C-.C-.C.C-.C.C..", 50, 0.8);
        toms(from, to);
        return to;
    };
    auto chorus = [&](double from) {
        double to = lead.line(from, kChorus);
        auto spans = progression(kChorusChords, from, 4);
        comp(bass, spans, from, to, 0.5, "RRRRRRRO", 40, 0.8);
        comp(rhythm, spans, from, to, 0.25, "C-------C-----C-", 50, 0.95);
        fullKit(from, to);
        return to;
    };

    // The toms call the rain.
    toms(0, 8);
    comp(bass, progression("E5 | E5", 0, 4), 4, 8, 0.25, "R-.R-.R.R-.R.F.O", 40, 0.8);
    double beat = verse(8);
    beat = chorus(beat);
    beat = verse(beat);
    beat = chorus(beat);

    toms(beat, beat + 4);
    rhythm.chord(beat + 4, 4, {52, 59, 64});
    bass.note(beat + 4, 4, 40);
    drums(kit, beat + 4, beat + 5, 1, {{kit::kKick, "X"}, {kit::kCrash, "X"}});
    return song;
}

Song innerCity() {
    Song song{"inner_city.mp3", 100, {}, {}};
    Part sax = addPart(song, {0, 65, 104, 70, 40}, 100);
    Part guitar = addPart(song, {1, 27, 84, 36, 30}, 88);
    Part bass = addPart(song, {2, 36, 112, 64, 20}, 100);
    Part keys = addPart(song, {3, 4, 72, 90, 50}, 66);
    Part kit = addPart(song, {kDrums, 0, 104, 64, 30});
    keys.setGate(1.0);

    constexpr std::string_view kStreet =
        "rq d5e f5e a5q g5e f5e | g5q. f5e d5e c5e b4q | rq a5e c6e a5q g5e a5e | f5q d5q rh |"
        " rq d5e f5e a5q g5e f5e | g5e b5e d6e b5e a5q g5q | a5q. c6e d6q c6e a5e | g5h rh";
    constexpr std::string_view kStreetChords = "Dm7 | G7 | Dm7 | G7 | Dm7 | G7 | Dm7 | G7";
    constexpr std::string_view kSkyline =
        "d6h c6q a5q | c6h. e5q | d6q bb5q g5q f5q | e5h c#5h | d6h f6q d6q | e6q c6q a5q g5q |"
        " f5q g5q bb5q d6q | c#6h e6h";
    constexpr std::string_view kSkylineChords = "Bbmaj7 | Am7 | Gm7 | A7 | Bbmaj7 | Am7 | Gm7 | A7";

    auto groove = [&](std::string_view chords, double from, double to) {
        auto spans = progression(chords, from, 4);
        comp(bass, spans, from, to, 0.25, "R..O..R.B.R.F.O.", 38, 0.5);
        comp(guitar, spans, from, to, 0.25, "....C.......C.C.", 62, 0.3);
        comp(keys, spans, from, to, 4, "C", 53);
        drums(kit, from, to, 0.25,
              {{kit::kKick, "x.....x..x..x..."},
               {kit::kSnare, "..o.X..o.o..X..o"},
               {kit::kHat, "xoxoxoxoxoxoxo.o"},
               {kit::kOpenHat, "..............x."}});
    };

    // Bass and drums set the street moving.
    groove("Dm7 | G7", 0, 8);
    double beat = 8;
    auto section = [&](std::string_view melody, std::string_view chords) {
        double end = sax.line(beat, melody);
        groove(chords, beat, end);
        beat = end;
    };
    section(kStreet, kStreetChords);
    section(kSkyline, kSkylineChords);
    section(kStreet, kStreetChords);

    sax.line(beat, "d5q. a5e d6h");
    groove("Dm7", beat, beat + 4);
    drums(kit, beat + 4, beat + 5, 1, {{kit::kKick, "X"}, {kit::kCrash, "X"}});
    guitar.chord(beat + 4, 2, {62, 65, 69, 72});
    bass.note(beat + 4, 2, 38);
    return song;
}

Song pickupAndGo() {
    Song song{"pickup_and_go.mp3", 156, {}, {}};
    Part lead = addPart(song, {0, 30, 100, 74, 40}, 100);
    Part rhythm = addPart(song, {1, 29, 88, 36, 30}, 90);
    Part bass = addPart(song, {2, 34, 112, 64, 20}, 100);
    Part kit = addPart(song, {kDrums, 0, 108, 64, 30});

    constexpr std::string_view kVerse =
        "a4e c#5e e5e a5e e5q c#5q | b4e e5e g#5e b5e g#5q e5q | f#5e a5e c#6e a5e f#5q c#5q |"
        " d5e f#5e a5e d6e c#6q a5q | a4e c#5e e5e a5e e5q c#5q | b4e e5e g#5e b5e g#5q e5q |"
        " a5e f#5e c#5e f#5e a5q c#6q | d6q. c#6e b5q a5q";
    constexpr std::string_view kVerseChords = "A5 | E5 | F#5 | D5 | A5 | E5 | F#5 | D5";
    constexpr std::string_view kChorus =
        "f#5q a5q d6h | e6q. d6e b5h | c#6q e6q a5h | f#5q a5q c#6h | d6q. c#6e d6q f#6q |"
        " e6q. d6e b5q g#5q | a5w | rh e5q a5q";
    constexpr std::string_view kChorusChords = "D5 | E5 | A5 | F#5 | D5 | E5 | A5 | A5";

    auto verse = [&](double from) {
        double to = lead.line(from, kVerse);
        auto spans = progression(kVerseChords, from, 4);
        comp(bass, spans, from, to, 0.5, "RRRRRRRR", 38, 0.8);
        comp(rhythm, spans, from, to, 0.5, "CCCCCCCC", 45, 0.45);
        drums(kit, from, to, 0.5,
              {{kit::kKick, "x...x.x."}, {kit::kSnare, "..x...x."}, {kit::kHat, "xxxxxxxx"}});
        return to;
    };
    auto chorus = [&](double from) {
        double to = lead.line(from, kChorus);
        auto spans = progression(kChorusChords, from, 4);
        comp(bass, spans, from, to, 0.5, "RRRRRROO", 38, 0.8);
        comp(rhythm, spans, from, to, 0.5, "C--C--C-", 45, 0.95);
        drums(kit, from, to, 0.5,
              {{kit::kKick, "x.x.x.x."},
               {kit::kSnare, "..x...x."},
               {kit::kRide, "xxxxxxxx"},
               {kit::kCrash, "X..............."}});
        return to;
    };

    // Four clicks of the sticks and the guitar is off.
    drums(kit, 0, 4, 1, {{kit::kSideStick, "xxxx"}});
    comp(rhythm, progression("A5", 4, 4), 4, 8, 0.5, "CCCCCCCC", 45, 0.45);
    drums(kit, 4, 8, 0.5, {{kit::kKick, "x...x.x."}, {kit::kHat, "xxxxxxxx"}});
    double beat = verse(8);
    beat = chorus(beat);
    beat = verse(beat);
    beat = chorus(beat);

    lead.line(beat, "a5q e5q c#6q a5q | a5h");
    comp(bass, progression("A5", beat, 4), beat, beat + 4, 0.5, "RRRRRRRR", 38, 0.8);
    comp(rhythm, progression("A5", beat, 4), beat, beat + 4, 0.5, "CCCCCCCC", 45, 0.45);
    drums(kit, beat, beat + 4, 0.25,
          {{kit::kSnare, "x.x.x.x.xxxxxxxx"}, {kit::kKick, "x...x...x...x..."}});
    rhythm.chord(beat + 4, 3, {45, 52, 57});
    bass.note(beat + 4, 3, 45);
    drums(kit, beat + 4, beat + 5, 1, {{kit::kKick, "X"}, {kit::kCrash, "X"}});
    return song;
}

Song summerIsHere() {
    Song song{"summer_is_here.mp3", 132, {}, {}};
    Part guitar = addPart(song, {0, 27, 108, 56, 70}, 100);
    Part organ = addPart(song, {1, 17, 72, 84, 40}, 76);
    Part bass = addPart(song, {2, 33, 110, 64, 20}, 98);
    Part steelDrums = addPart(song, {3, 114, 104, 76, 60}, 96);
    Part kit = addPart(song, {kDrums, 0, 100, 64, 30});
    constexpr double kShuffle = 1.0 / 6.0;
    for (Part* p : {&guitar, &organ, &bass, &steelDrums, &kit}) {
        p->setSwing(kShuffle);
    }

    constexpr std::string_view kSunshine =
        "e5q g#5q b5q g#5e e5e | c#6q. b5e a5q e5q | g#5e b5e e6e b5e g#5q e5q |"
        " f#5e g#5e f#5e e5e b4h | a5q c#6q e6q c#6e a5e | b5q a5q f#5q e5q | g#5q b5q e6q b5q |"
        " g#5h e5h | f#5q a5q b5q d#6q | c#6q. b5e a5q e5q | g#5e f#5e e5e f#5e g#5q b5q |"
        " a5q f#5q d#5q b4q";
    constexpr std::string_view kBlues = "E | A | E | E | A | A | E | E | B7 | A | E | B7";

    auto band = [&](std::string_view chords, double from, double to) {
        auto spans = progression(chords, from, 4);
        comp(bass, spans, from, to, 0.5, "RTFSBSFT", 40, 0.85);
        comp(organ, spans, from, to, 0.5, ".C.C.C.C", 56, 0.5);
        drums(kit, from, to, 0.5,
              {{kit::kKick, "x..xx..."},
               {kit::kSnare, "..x...x."},
               {kit::kHat, "xxxxxxxx"},
               {kit::kTambourine, "..x...x."}});
    };

    // A sunny shuffle warms up over two bars.
    band("E | B7", 0, 8);
    double beat = 8;
    for (int chorus = 0; chorus < 3; ++chorus) {
        double end = beat;
        if (chorus != 1) {
            end = guitar.line(beat, kSunshine);
        }
        if (chorus != 0) {
            end = steelDrums.line(beat, kSunshine, chorus == 2 ? 12 : 0);
        }
        band(kBlues, beat, end);
        beat = end;
    }
    guitar.line(beat, "e5q g#5q b5q e6q | e6h");
    band("E", beat, beat + 4);
    organ.chord(beat + 4, 3, {56, 59, 64});
    bass.note(beat + 4, 3, 40);
    drums(kit, beat + 4, beat + 5, 1, {{kit::kKick, "X"}, {kit::kCrash, "X"}});
    return song;
}

}  // namespace songs
