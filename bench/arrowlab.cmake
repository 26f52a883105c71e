# arrowlab's benchmarks; included by bench/CMakeLists.txt once arrowlab is built.
add_executable(bench_arrowlab3d bench_arrowlab3d.cpp)
target_link_libraries(bench_arrowlab3d PRIVATE arrowlab_core Qt6::Test)
