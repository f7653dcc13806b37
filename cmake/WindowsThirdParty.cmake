# The two libraries the tests and the commands need, for a cross build where the host's packages
# cannot be used: GoogleTest built from its sources with the cross compiler, and nlohmann-json
# from a copy of its headers (the host's /usr/include is never put on the include path, as it
# would bring the host's C library headers with it).
set(HELMARO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian: googletest)")
set(HELMARO_NLOHMANN_JSON_HEADERS /usr/include/nlohmann CACHE PATH "nlohmann-json's headers (Debian: nlohmann-json3-dev)")

file(COPY ${HELMARO_NLOHMANN_JSON_HEADERS} DESTINATION ${PROJECT_BINARY_DIR}/third_party/include)
add_library(nlohmann_json INTERFACE)
target_include_directories(nlohmann_json SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/third_party/include)
add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)

if(BUILD_TESTING)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    # Its own build defines GTest::gtest and GTest::gtest_main.
    add_subdirectory(${HELMARO_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
