# Runs the built demo headless from an empty folder, as a user would from anywhere: the snapshot
# is written into that folder and the picture is found beside the program.
#   cmake -DDEMO=<demo program> -DWORK=<empty folder to create> -P demo_run.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${DEMO} --headless --snapshot out.png WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "demo failed (${status}): ${out}${err}")
endif()
if(NOT EXISTS ${WORK}/out.png)
  message(FATAL_ERROR "no out.png in the folder the demo was started from: ${out}")
endif()
if(err MATCHES "cannot be read")
  message(FATAL_ERROR "the demo did not find its picture: ${err}")
endif()
