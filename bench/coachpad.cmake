# coachpad: drawing a page.
add_executable(bench_coachpad bench_coachpad.cpp)
target_link_libraries(bench_coachpad PRIVATE coachpad_forms Qt6::Test)
