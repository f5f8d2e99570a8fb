# The media engine on real GStreamer, playing into the private sound server of
# tests/with-sound-server.sh.

# One short file of each media kind, made into the build tree.
set(media_fixture_dir ${CMAKE_CURRENT_BINARY_DIR}/media-fixtures)
vellaro_add_fixtures(media_fixtures ${media_fixture_dir}
  ${PROJECT_SOURCE_DIR}/tools/fixtures/make-media-fixtures.sh "Making the media test fixtures"
  tone.wav long-tone.wav tone.mp3 tone.wma tune.mid movie.avi silent-movie.avi movie.mpg movie.wmv
  tone.flac tone.ogg song.mp4 movie.mp4 movie.mkv movie.ogg movie.webm replaygain-tone.flac
  tone-first-half.mp3 tone-second-half.mp3)

# It records the test sink, so nothing else may play into it meanwhile.
vellaro_add_test(test_gst_media_engine
  SOURCES gst_media_engine.cpp
  LIBS vellaro_media vellaro_sink_recorder
  LABELS integration)
target_compile_definitions(test_gst_media_engine PRIVATE
  VELLARO_MEDIA_FIXTURES="${media_fixture_dir}")
add_dependencies(test_gst_media_engine media_fixtures)
set_tests_properties(test_gst_media_engine PROPERTIES RESOURCE_LOCK test_sound_server TIMEOUT 120)

# The discoverer on the real decoders: no sound output is involved.
vellaro_add_test(test_gst_media_probe
  SOURCES gst_media_probe.cpp
  LIBS vellaro_media
  LABELS integration)
target_compile_definitions(test_gst_media_probe PRIVATE
  VELLARO_MEDIA_FIXTURES="${media_fixture_dir}")
add_dependencies(test_gst_media_probe media_fixtures)

# The player's song-or-movie decision on the real discoverer, under the endings that may hold
# either kind.
vellaro_add_test(test_entry_kinds_by_content
  SOURCES entry_kinds_by_content.cpp
  LIBS vellaro_media
  LABELS integration)
target_compile_definitions(test_entry_kinds_by_content PRIVATE
  VELLARO_MEDIA_FIXTURES="${media_fixture_dir}")
add_dependencies(test_entry_kinds_by_content media_fixtures)
# GStreamer's start on a thread of its own: no sound output is involved.
vellaro_add_test(test_gst_start SOURCES gst_start.cpp LIBS vellaro_media PkgConfig::GST LABELS integration)

# The movie picture drawn by the media control, at the sizes it is shown at.
vellaro_add_test(test_gst_movie_picture
  SOURCES gst_movie_picture.cpp
  LIBS vellaro_media vellaro_ui PkgConfig::GST
  LABELS integration)
target_compile_definitions(test_gst_movie_picture PRIVATE
  VELLARO_MEDIA_FIXTURES="${media_fixture_dir}")
add_dependencies(test_gst_movie_picture media_fixtures)
set_tests_properties(test_gst_movie_picture PROPERTIES RESOURCE_LOCK test_sound_server)
