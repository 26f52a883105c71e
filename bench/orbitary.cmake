# orbitary's benchmarks (included by bench/CMakeLists.txt when orbitary_forms exists).
add_executable(bench_orbitary_tick bench_orbitary_tick.cpp)
target_link_libraries(bench_orbitary_tick PRIVATE orbitary_forms Qt6::Test)

add_executable(bench_orbitary_window bench_orbitary_window.cpp)
target_link_libraries(bench_orbitary_window PRIVATE orbitary_forms Qt6::Test)
