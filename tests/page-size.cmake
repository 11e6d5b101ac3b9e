# Fails when the web edition's page is heavier than LIMIT bytes, saying what it weighs.
file(SIZE ${PAGE} size)
if(size GREATER LIMIT)
  message(FATAL_ERROR "${PAGE} weighs ${size} bytes, more than ${LIMIT}")
endif()
message(STATUS "${PAGE}: ${size} bytes of at most ${LIMIT}")
