# Every script that begins with `start` is a test; the others are there to be included. The scripts are looked
# for each time CTest runs, so a new or changed one needs no new build.
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/play_tests.cmake CONTENT "
  set(playtest \"$<TARGET_FILE:playtest>\")
  set(script_folder \"${CMAKE_CURRENT_LIST_DIR}\")
  set(shot_folder \"${CMAKE_BINARY_DIR}/shots\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/find_scripts.cmake\")")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/play_tests.cmake)
