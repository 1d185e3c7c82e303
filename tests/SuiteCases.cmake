# Run by ctest (tests/CMakeLists.txt includes it through a generated file that sets
# `program`, `listing` and `cmake`): one ctest case per suite of the test program, running the
# suite's tests in one process; the hostile sweep's parts, each long, one case each. The
# suites are read from the program (--gtest_list_tests) when it is newer than the list.
if(NOT EXISTS "${program}")
  add_test(ql_tests_NOT_BUILT ql_tests_NOT_BUILT)
  return()
endif()
if(NOT EXISTS "${listing}" OR "${program}" IS_NEWER_THAN "${listing}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${listing}")
  execute_process(COMMAND "${cmake}" -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
    "${program}" --gtest_list_tests OUTPUT_VARIABLE listed RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(WARNING "${program} --gtest_list_tests failed: ${rc}")
    add_test(ql_tests_NOT_LISTED ql_tests_NOT_LISTED)
    return()
  endif()
  file(WRITE "${listing}" "${listed}")
endif()
file(STRINGS "${listing}" lines)

# Suites whose tests each get a case of their own, and what ctest is told each costs: it
# starts the dearest first, and a fresh build has no earlier run to learn the costs from.
set(one_each "^Screens/HostileSweep$")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "${one_each}")
      add_test("${suite}" "${program}" "--gtest_filter=${suite}.*" --gtest_also_run_disabled_tests)
      set(cost 1)
      if(suite MATCHES "^HostileSweepReach$")
        set(cost 1000)
      elseif(suite MATCHES "Lifetime")
        set(cost 100)
      endif()
      set_tests_properties("${suite}" PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" COST ${cost})
    endif()
  elseif(suite MATCHES "${one_each}" AND line MATCHES "^  ([^ ]+)")
    set(name "${suite}.${CMAKE_MATCH_1}")
    add_test("${name}" "${program}" "--gtest_filter=${name}" --gtest_also_run_disabled_tests)
    set_tests_properties("${name}" PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy" COST 100)
  endif()
endforeach()
