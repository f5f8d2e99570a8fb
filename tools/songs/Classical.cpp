// Classical music: an overture and a piano concerto movement in the classical style.
#include "Harmony.h"
#include "SongBook.h"

namespace songs {

Song overture() {
    Song song{"overture_by_brenlow.mp3", 132, {}, {}};
    Part violins = addPart(song, {0, 48, 112, 52, 60}, 96);
    Part flute = addPart(song, {1, 73, 92, 76, 60}, 88);
    Part oboe = addPart(song, {2, 68, 110, 70, 60}, 98);
    Part violas = addPart(song, {3, 49, 80, 80, 60}, 74);
    Part cellos = addPart(song, {4, 42, 100, 40, 60}, 88);
    Part basses = addPart(song, {5, 43, 92, 44, 60}, 86);
    Part horns = addPart(song, {6, 60, 80, 88, 60}, 78);
    Part timpani = addPart(song, {7, 47, 100, 64, 50}, 96);
    Part trumpets = addPart(song, {8, 56, 72, 30, 60}, 82);
    horns.setGate(1.0);

    constexpr std::string_view kFirst =
        "d5e f#5e a5e d6e c#6e b5e a5e g5e | f#5q a5q d5h | e5e g5e b5e e6e d6e c#6e b5e a5e |"
        " g5q e5q c#5h | d5e f#5e a5e d6e c#6e b5e a5e g5e | f#5q d6q b5q g5q |"
        " e5e f#5e g5e e5e c#5e d5e e5e c#5e | d5h. rq";
    constexpr std::string_view kFirstChords = "D A7 | D | Em A7 | A7 | D A7 | D G | A7 | D";
    constexpr std::string_view kSecond =
        "e5h c#5q a4q | d5h. b4q | c#5q e5q a5q c#6q | b5h g#5q e5q | a5q. g#5e f#5q d5q |"
        " c#5q e5q a5h | b4q d5q g#5q b5q | a5h. rq";
    constexpr std::string_view kSecondChords = "A | E7 | A | E | D | A | E7 | A";
    constexpr std::string_view kRush =
        "a4s b4s c#5s d5s e5s f#5s g#5s a5s a5q e5q | c#6q a5q e5q c#5q |"
        " d5s e5s f#5s g5s a5s b5s c#6s d6s e6q a5q | g5q e5q c#5q a4q";
    constexpr std::string_view kRushChords = "A | A | A7 | A7";
    constexpr std::string_view kCadence = "d6q a5q f#5q a5q | g5q e5q c#5q e5q | d5q f#5q a5q d6q";
    constexpr std::string_view kCadenceChords = "D | A7 | D";

    // Quiet: strings alone, the violas after the beat. Full: winds, horns, trumpets and drums.
    auto orchestra = [&](std::string_view chords, double from, double to, bool full) {
        auto spans = progression(chords, from, 4);
        comp(cellos, spans, from, to, full ? 0.5 : 1, "R", 38);
        comp(basses, spans, from, to, 1, full ? "R" : "R.R.", 26);
        comp(violas, spans, from, to, 0.5, full ? "CCCCCCCC" : ".C.C.C.C", 57, 0.7);
        if (full) {
            comp(horns, spans, from, to, 2, "C", 57);
            comp(trumpets, spans, from, to, 1, "R.R.", 62, 0.5);
            comp(timpani, spans, from, to, 1, "R.R.", 45, 0.5);
        }
    };
    auto play = [&](double from, std::string_view melody, std::string_view chords, bool full) {
        double to = violins.line(from, melody, 0, full ? 108 : 88);
        if (full) {
            flute.line(from, melody);
        }
        orchestra(chords, from, to, full);
        return to;
    };

    // The curtain: three strong chords and a held one.
    for (double b : {0.0, 1.0, 2.0}) {
        violins.chord(b, 0.6, {62, 66, 69, 74}, 112);
    }
    violins.chord(4, 1.8, {61, 64, 67, 69}, 108);
    violins.chord(6, 1.8, {62, 66, 69, 74}, 112);
    orchestra("D | A7 D", 0, 8, true);

    double beat = play(8, kFirst, kFirstChords, false);
    beat = play(beat, kFirst, kFirstChords, true);
    double end = oboe.line(beat, kSecond);
    orchestra(kSecondChords, beat, end, false);
    beat = play(end, kRush, kRushChords, true);
    beat = play(beat, kFirst, kFirstChords, true);
    beat = play(beat, kCadence, kCadenceChords, true);

    // Final chord with a timpani roll.
    violins.chord(beat, 4, {62, 66, 69, 74}, 112);
    flute.chord(beat, 4, {86});
    horns.chord(beat, 4, {57, 62, 66});
    cellos.note(beat, 4, 38);
    basses.note(beat, 4, 26);
    for (int i = 0; i < 12; ++i) {
        timpani.note(beat + i * 0.25, 0.25, 50, 70 + i * 4);
    }
    return song;
}

Song concerto21() {
    Song song{"concerto_21_by_brenlow.mp3", 112, {}, {}};
    Part piano = addPart(song, {0, 0, 118, 60, 50}, 92);
    Part violins = addPart(song, {1, 48, 100, 44, 60}, 84);
    Part violas = addPart(song, {2, 49, 78, 80, 60}, 70);
    Part basses = addPart(song, {3, 45, 96, 72, 50}, 86);
    Part oboe = addPart(song, {4, 68, 100, 84, 60}, 88);
    Part horns = addPart(song, {5, 60, 70, 90, 60}, 68);
    violas.setGate(1.0);
    horns.setGate(1.0);

    constexpr std::string_view kSong =
        "c5q f5q a5q. g5e | f5q d5q bb4h | c5q e5q g5q. bb5e | a5h f5h | d5q f5q a5q. g5e |"
        " f5q d5q e5q c5q | a4q c5q g5q. e5e | f5h. rq";
    constexpr std::string_view kSongChords = "F | Bb | C7 | F | Dm | Bb C7 | F/C C7 | F";
    constexpr std::string_view kSongDecorated =
        "c5q f5q a5e c6e bb5e g5e | f5q d5q bb4h | c5q e5q g5e bb5e a5e bb5e | a5h f5h |"
        " d5q f5q a5e d6e c6e g5e | f5q d5q e5q c5q | a4e f5e c5e a4e g5q. e5e | f5h. rq";
    constexpr std::string_view kEpisodeChords = "F | Dm | Bb | C7 | F | Gm | C7 | F";

    auto strings = [&](std::string_view chords, double from, double to, bool tutti) {
        auto spans = progression(chords, from, 4);
        comp(violas, spans, from, to, 4, "C", 53);
        comp(basses, spans, from, to, 1, tutti ? "RRRR" : "R.F.", 41, 0.6);
        if (tutti) {
            comp(horns, spans, from, to, 4, "C", 53);
        }
    };
    auto pianoAlone = [&](double from, std::string_view melody, std::string_view chords) {
        double to = piano.line(from, melody, 0, 96);
        comp(piano, progression(chords, from, 4), from, to, 0.5, "1323", 48, 0.9);
        strings(chords, from, to, false);
        return to;
    };

    // The orchestra sings the tune first, then hands it to the piano.
    double beat = violins.line(0, kSong, 0, 96);
    strings(kSongChords, 0, beat, true);
    beat = pianoAlone(beat, kSong, kSongChords);

    // The piano ripples over the harmony while the oboe sings long notes above it.
    auto episode = progression(kEpisodeChords, beat, 4);
    comp(piano, episode, beat, beat + 32, 0.25, "12343212", 65, 0.9);
    comp(piano, episode, beat, beat + 32, 2, "R", 41, 0.95);
    double end = oboe.line(beat, "a5w | a5h f5h | f5w | e5h g5h | a5h c6h | bb5w | g5h. e5q | f5w");
    strings(kEpisodeChords, beat, end, false);
    beat = end;

    // A short tutti, then the piano's decorated tune and the closing bars together.
    violins.line(beat, "f5e a5e c6e a5e f5e a5e c6e f6e | e6q c6q g5q e5q", 0, 104);
    strings("F | C7", beat, beat + 8, true);
    beat = pianoAlone(beat + 8, kSongDecorated, kSongChords);
    violins.line(beat, "a5q c6q bb5q g5q | f5q a5q c6q g5q | f5w", 0, 100);
    piano.line(
        beat,
        "f4+a4+c5q f4+a4+c5q g4+bb4+e5q g4+bb4+e5q | f4+a4+c5q f4+a4+c5q e4+g4+c5h | f4+a4+c5+f5w");
    strings("F C7 | F C | F", beat, beat + 12, true);
    return song;
}

}  // namespace songs
