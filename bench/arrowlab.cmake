# arrowlab's benchmarks; included by bench/CMakeLists.txt once arrowlab is built.
add_executable(bench_arrowlab3d bench_arrowlab3d.cpp)
target_link_libraries(bench_arrowlab3d PRIVATE arrowlab_forms Qt6::Test)

add_executable(bench_arrowlab2d bench_arrowlab2d.cpp)
target_link_libraries(bench_arrowlab2d PRIVATE arrowlab_forms frame_testing Qt6::Test)

add_executable(bench_arrowlab_kinds bench_arrowlab_kinds.cpp)
target_link_libraries(bench_arrowlab_kinds PRIVATE arrowlab_forms Qt6::Test)
