# The pure logic of the play session, the player set-up and the picker.
foreach(t entries song_order bars help_lines play_time)
  vellaro_add_test(test_logic_${t} SOURCES logic_${t}.cpp LIBS vellaro_core)
endforeach()
