// Children's music: the circus march, the playground song and the show-and-tell march.
#include "Harmony.h"
#include "SongBook.h"

namespace songs {

Song bigTop() {
    Song song{"big_top.mp3", 126, {}, {}};
    Part trumpet = addPart(song, {0, 56, 110, 58, 40}, 100);
    Part tuba = addPart(song, {1, 58, 112, 64, 30}, 96);
    Part horns = addPart(song, {2, 61, 72, 76, 40}, 78);
    Part glock = addPart(song, {3, 9, 70, 40, 50}, 80);
    Part clarinet = addPart(song, {4, 71, 112, 70, 40}, 100);
    Part kit = addPart(song, {kDrums, 0, 100, 64, 30});

    constexpr std::string_view kTheme =
        "c5e e5e g5e c6e b5e g5e e5q | f5e a5e c6e a5e g5q e5q | d5e f5e a5e f5e e5e g5e c6q |"
        " b4e d5e g5e f5e e5q d5q | c5e e5e g5e c6e b5e g5e e5q | a5e g5e f5e e5e d5q a5q |"
        " g5e e5e f5e d5e b4e c5e d5q | c5q g4q c5h";
    constexpr std::string_view kThemeChords = "C | F C | Dm C | G7 | C | F Dm | G7 | C";
    constexpr std::string_view kTrio =
        "a5q. g5e f5q c5q | e5e f5e g5e a5e bb5q g5q | g5q. f5e e5q c5q | f5e g5e a5e c6e a5h |"
        " bb5q. a5e g5q d5q | c6e bb5e a5e g5e a5q f5q | g5e a5e bb5e g5e e5q c5q |"
        " f5h g5e f5e e5e d5e";
    constexpr std::string_view kTrioChords = "F | C7 | C7 | F | Bb | F | C7 | F G7";

    // A drum roll and a call of the trumpet open the show.
    drums(kit, 0, 4, 0.25, {{kit::kSnare, "oooooooxxxxxxxxX"}});
    trumpet.line(4, "g4e c5e e5e g5e c6q g5q");
    horns.chord(4, 3.5, {55, 60, 64});
    tuba.note(4, 3.5, 48);

    double beat = 8;
    auto section = [&](std::string_view melody, std::string_view chords, Part& lead) {
        double end = lead.line(beat, melody);
        glock.line(beat, melody, 12, 70);
        auto spans = progression(chords, beat, 4);
        comp(tuba, spans, beat, end, 1, "R.F.", 40);
        comp(horns, spans, beat, end, 1, ".C.C", 55, 0.5);
        drums(kit, beat, end, 0.5, {{kit::kKick, "x...x..."}, {kit::kSnare, "o.x.o.xo"}});
        beat = end;
    };
    section(kTheme, kThemeChords, trumpet);
    section(kTheme, kThemeChords, trumpet);
    section(kTrio, kTrioChords, clarinet);
    section(kTheme, kThemeChords, trumpet);

    // The bow: a last flourish and a full chord with a cymbal.
    trumpet.line(beat, "c6q g5q e5q g5q | c6h");
    comp(tuba, progression("C G7 | C", beat, 4), beat, beat + 4, 1, "R.F.", 40);
    horns.chord(beat + 4, 2, {55, 60, 64});
    tuba.note(beat + 4, 2, 36);
    drums(kit, beat, beat + 4, 0.5, {{kit::kKick, "x...x..."}, {kit::kSnare, "o.x.o.xo"}});
    drums(kit, beat + 4, beat + 5, 1, {{kit::kKick, "X"}, {kit::kCrash, "X"}});
    return song;
}

Song playgroundPals() {
    Song song{"playground_pals.mp3", 120, {}, {}};
    Part xylophone = addPart(song, {0, 13, 120, 56, 40}, 104);
    Part flute = addPart(song, {1, 73, 92, 72, 50}, 88);
    Part guitar = addPart(song, {2, 25, 88, 84, 40}, 80);
    Part bass = addPart(song, {3, 33, 110, 64, 20}, 96);
    Part glock = addPart(song, {4, 9, 64, 40, 60}, 76);
    Part kit = addPart(song, {kDrums, 0, 96, 64, 30});

    constexpr std::string_view kVerse =
        "a4e d5e d5e e5e f#5q d5q | g5e f#5e e5e d5e b4q g4q | a4e c#5e e5e a5e g5q e5q |"
        " f#5e e5e d5e e5e d5h | a4e d5e d5e e5e f#5q a5q | b5e a5e g5e f#5e e5q b4q |"
        " c#5e e5e a5e g5e f#5e e5e c#5q | d5h. rq";
    constexpr std::string_view kVerseChords = "D | G | A | D | D | G | A7 | D";
    constexpr std::string_view kChorus =
        "b5q. a5e g5q d5q | f#5q. e5e d5q a4q | b4e d5e g5e b5e a5e g5e f#5e e5e |"
        " d5e e5e f#5e a5e d6h | b5q. a5e g5q d5q | f#5e g5e a5e f#5e d5q f#5q |"
        " g5e f#5e e5e d5e c#5q e5q | d5q a4q d5h";
    constexpr std::string_view kChorusChords = "G | D | G A | D | G | D Bm | G A7 | D";

    auto groove = [&](double from, double to, bool full) {
        drums(kit, from, to, 0.5,
              {{kit::kKick, "x...x.x."},
               {kit::kSnare, full ? "..x...x." : "........"},
               {kit::kClap, "..x...x."},
               {kit::kShaker, "oxoxoxox"}});
    };
    auto accompany = [&](std::string_view chords, double from, double to) {
        auto spans = progression(chords, from, 4);
        comp(guitar, spans, from, to, 0.5, "C.C.CC.C", 55, 0.8);
        comp(bass, spans, from, to, 0.5, "R-.RF-O.", 38);
    };

    // Guitar and claps count the friends in.
    accompany("D | A7", 0, 8);
    groove(0, 8, false);

    double beat = 8;
    for (int round = 0; round < 2; ++round) {
        double end = xylophone.line(beat, kVerse);
        accompany(kVerseChords, beat, end);
        groove(beat, end, round > 0);
        beat = end;
        end = xylophone.line(beat, kChorus);
        flute.line(beat, kChorus, -12);
        if (round > 0) {
            glock.line(beat, kChorus, 12);
        }
        accompany(kChorusChords, beat, end);
        groove(beat, end, true);
        beat = end;
    }
    xylophone.line(beat, "d6q a5q f#5q a5q | d6h");
    accompany("D A7 | D", beat, beat + 4);
    groove(beat, beat + 4, true);
    guitar.chord(beat + 4, 3, {50, 57, 62, 66});
    bass.note(beat + 4, 3, 38);
    drums(kit, beat + 4, beat + 5, 1, {{kit::kKick, "X"}, {kit::kCrash, "x"}});
    return song;
}

// A 6/8 march: three quarter-note beats a bar, counted in two.
Song showAndTell() {
    Song song{"show_and_tell.mp3", 150, {}, {}};
    Part brass = addPart(song, {0, 61, 104, 60, 40}, 96);
    Part piccolo = addPart(song, {1, 72, 88, 76, 50}, 84);
    Part tuba = addPart(song, {2, 58, 112, 64, 30}, 96);
    Part horns = addPart(song, {3, 60, 84, 48, 40}, 76);
    Part oboe = addPart(song, {4, 68, 108, 70, 40}, 96);
    Part glock = addPart(song, {5, 9, 64, 40, 60}, 76);
    Part kit = addPart(song, {kDrums, 0, 100, 64, 30});

    constexpr std::string_view kTheme =
        "d5q b4e g4q b4e | d5q g5e g5q. | e5q c5e a4q c5e | f#4q a4e d5q c5e |"
        " b4q d5e g5q b5e | a5q g5e e5q c5e | b4q d5e c5q a4e | g4q. rq.";
    constexpr std::string_view kThemeChords = "G | G | Am | D7 | G | C | G D7 | G";
    constexpr std::string_view kTrio =
        "e5q. g5q. | f5q d5e b4q. | c5q e5e g5q c6e | a5q. g5q. | f5q a5e c6q a5e |"
        " g5q e5e c5q. | d5q f5e b4q d5e | c5q. d5q.";
    constexpr std::string_view kTrioChords = "C | G7 | C | F C | F | C | G7 | C D7";

    auto beatOf = [&](double from, double to) {
        drums(kit, from, to, 0.5,
              {{kit::kKick, "x..x.."}, {kit::kSnare, "x.xx.x"}, {kit::kCrash, "......"}});
    };
    auto band = [&](std::string_view chords, double from, double to) {
        auto spans = progression(chords, from, 3);
        comp(tuba, spans, from, to, 0.5, "R..F..", 40);
        comp(horns, spans, from, to, 0.5, "..C..C", 55, 0.6);
        beatOf(from, to);
    };

    // The drummer leads the class in.
    drums(kit, 0, 6, 0.5, {{kit::kSnare, "x.xx.xx.xxxx"}, {kit::kKick, "x..x..x..x.."}});
    double beat = 6;
    auto section = [&](std::string_view melody, std::string_view chords, Part& lead, bool sparkle) {
        double end = lead.line(beat, melody);
        if (sparkle) {
            piccolo.line(beat, melody, 12);
            glock.line(beat, melody, 12);
        }
        band(chords, beat, end);
        beat = end;
    };
    section(kTheme, kThemeChords, brass, false);
    section(kTheme, kThemeChords, brass, true);
    section(kTrio, kTrioChords, oboe, false);
    section(kTrio, kTrioChords, oboe, true);
    section(kTheme, kThemeChords, brass, true);

    brass.line(beat, "d5q b4e g4q b4e | g5q. rq.");
    piccolo.line(beat, "d6q b5e g5q b5e | g6q. rq.");
    band("G", beat, beat + 3);
    horns.chord(beat + 3, 1.5, {55, 59, 62});
    tuba.note(beat + 3, 1.5, 43);
    drums(kit, beat + 3, beat + 4, 1, {{kit::kKick, "X"}, {kit::kCrash, "X"}});
    return song;
}

}  // namespace songs
