# The CD audio device: its command interpreter on a fake drive, and libcdio with GStreamer on
# CD images made into the build tree.
foreach(t cd_command cd_audio)
  vellaro_add_test(test_logic_${t} SOURCES logic_${t}.cpp LIBS vellaro_core vellaro_testkit)
endforeach()

set(cd_image_dir ${CMAKE_CURRENT_BINARY_DIR}/cd-images)
vellaro_add_fixtures(cd_images ${cd_image_dir}
  ${PROJECT_SOURCE_DIR}/tools/fixtures/make-cd-images.sh "Making the CD test images"
  disc.cue disc.bin mixed.cue mixed.bin data.cue data.bin)

# Reads the images' tables of contents; plays nothing.
vellaro_add_test(test_cdio_disc SOURCES cdio_disc.cpp LIBS vellaro_media)
# Plays the images into the private sound server of tests/with-sound-server.sh and records its
# sink, so nothing else may play into it meanwhile.
vellaro_add_test(test_cdio_playback
  SOURCES cdio_playback.cpp
  LIBS vellaro_media vellaro_sink_recorder
  LABELS integration)
set_tests_properties(test_cdio_playback PROPERTIES RESOURCE_LOCK test_sound_server TIMEOUT 120)
# The whole window's CD session on an image, heard at the same sink.
vellaro_add_test(test_cd_session_playback
  SOURCES cd_session_playback.cpp
  LIBS vellaro_testkit vellaro_media vellaro_sink_recorder
  LABELS integration)
set_tests_properties(test_cd_session_playback PROPERTIES RESOURCE_LOCK test_sound_server
  TIMEOUT 120)
foreach(t test_cdio_disc test_cdio_playback test_cd_session_playback)
  target_compile_definitions(${t} PRIVATE VELLARO_CD_IMAGES="${cd_image_dir}")
  add_dependencies(${t} cd_images)
endforeach()
