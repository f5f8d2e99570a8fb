#include "SongBook.h"

namespace songs {

const std::vector<SongEntry>& songBook() {
    static const std::vector<SongEntry> kBook = {
        {"big_top.mp3", bigTop},
        {"little_tike.mp3", littleTike},
        {"merry_go_round.mp3", merryGoRound},
        {"playground_pals.mp3", playgroundPals},
        {"toy_factory.mp3", toyFactory},
        {"show_and_tell.mp3", showAndTell},
        {"overture_by_brenlow.mp3", overture},
        {"concerto_21_by_brenlow.mp3", concerto21},
        {"Rain_Dance.mp3", rainDance},
        {"inner_city.mp3", innerCity},
        {"pickup_and_go.mp3", pickupAndGo},
        {"summer_is_here.mp3", summerIsHere},
    };
    return kBook;
}

}  // namespace songs
