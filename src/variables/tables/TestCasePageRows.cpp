#include "src/variables/tables/TestCasePageRows.h"

#include "src/variables/core/Registration.h"

#include <cstdint>
#include <span>

namespace test_case_page_rows {

struct TypeRange {
    std::int32_t first;
    std::int32_t last;
};

// Page ids and the test types each of them is filed under (ranges inclusive).
struct PageRow {
    std::span<const std::int32_t> pages;
    std::span<const TypeRange> types;
};

constexpr std::int32_t kTestNamePage = 396;
constexpr std::int32_t kLastTestType = 225;
constexpr std::int32_t kTypeLimit = 226;

// clang-format off
constexpr std::int32_t kPages0[] = {108, 387};
constexpr TypeRange kTypes0[] = {{7, 23}, {29, 32}, {35, 38}, {74, 78}};
constexpr std::int32_t kPages1[] = {109};
constexpr TypeRange kTypes1[] = {{1, 1}, {50, 50}};
constexpr std::int32_t kPages2[] = {110};
constexpr TypeRange kTypes2[] = {{4, 6}, {11, 11}, {28, 28}, {34, 34}, {52, 52}};
constexpr std::int32_t kPages3[] = {112};
constexpr TypeRange kTypes3[] = {{7, 10}, {29, 29}, {35, 35}};
constexpr std::int32_t kPages4[] = {114};
constexpr TypeRange kTypes4[] = {{9, 9}, {10, 10}, {35, 35}};
constexpr std::int32_t kPages5[] = {118};
constexpr TypeRange kTypes5[] = {{2, 2}, {3, 3}, {7, 7}, {12, 12}, {16, 16}, {20, 20}, {51, 51}, {73, 73}, {74, 74}};
constexpr std::int32_t kPages6[] = {121};
constexpr TypeRange kTypes6[] = {{3, 3}, {5, 5}, {9, 9}, {14, 14}, {18, 18}, {22, 22}, {76, 76}, {77, 77}, {85, 85}, {86, 86}, {94, 94}, {95, 95}, {103, 103}, {104, 104}, {112, 112}, {113, 113}, {121, 121}, {122, 122}, {130, 130}, {131, 131}, {139, 139}, {140, 140}, {148, 148}, {149, 149}, {175, 175}, {176, 176}, {184, 184}, {185, 185}};
constexpr std::int32_t kPages7[] = {122};
constexpr TypeRange kTypes7[] = {{6, 6}, {8, 8}, {13, 13}, {17, 17}, {21, 21}};
constexpr std::int32_t kPages8[] = {123, 125, 286, 288, 289};
constexpr TypeRange kTypes8[] = {{1, 1}, {3, 3}, {5, 5}, {6, 6}, {8, 8}, {9, 9}, {13, 13}, {14, 14}, {17, 17}, {18, 18}, {21, 21}, {22, 22}, {76, 76}, {79, 79}, {81, 81}, {85, 85}, {88, 88}, {90, 90}, {94, 94}, {97, 97}, {99, 99}, {103, 103}, {106, 106}, {108, 108}, {112, 112}, {115, 115}, {117, 117}, {121, 121}, {124, 124}, {126, 126}, {130, 130}, {133, 133}, {135, 135}, {139, 139}, {142, 142}, {144, 144}, {148, 148}, {151, 151}, {153, 153}, {175, 175}, {178, 178}, {180, 180}, {184, 184}, {187, 187}, {189, 189}};
constexpr std::int32_t kPages9[] = {128, 132};
constexpr TypeRange kTypes9[] = {{2, 2}, {4, 4}, {7, 7}, {12, 12}, {16, 16}, {20, 20}, {74, 74}, {83, 83}, {92, 92}, {101, 101}, {110, 110}, {119, 119}, {128, 128}, {137, 137}, {146, 146}, {173, 173}, {182, 182}};
constexpr std::int32_t kPages10[] = {152, 153, 184, 274};
constexpr TypeRange kTypes10[] = {{4, 23}, {28, 32}, {34, 38}};
constexpr std::int32_t kPages11[] = {243, 244};
constexpr TypeRange kTypes11[] = {{12, 16}, {20, 20}, {30, 30}, {36, 36}};
constexpr std::int32_t kPages12[] = {245, 246};
constexpr TypeRange kTypes12[] = {{17, 19}, {31, 31}, {37, 37}};
constexpr std::int32_t kPages13[] = {275};
constexpr TypeRange kTypes13[] = {{50, 50}};
constexpr std::int32_t kPages14[] = {277};
constexpr TypeRange kTypes14[] = {{51, 51}};
constexpr std::int32_t kPages15[] = {280};
constexpr TypeRange kTypes15[] = {{3, 3}, {5, 5}, {9, 9}, {14, 14}, {18, 18}, {22, 22}, {34, 38}, {73, 73}, {76, 76}, {77, 77}, {85, 85}, {86, 86}, {94, 94}, {95, 95}, {103, 103}, {104, 104}, {112, 112}, {113, 113}, {121, 121}, {122, 122}, {130, 130}, {131, 131}, {139, 139}, {140, 140}, {148, 148}, {149, 149}, {175, 175}, {176, 176}, {184, 184}, {185, 185}};
constexpr std::int32_t kPages16[] = {282};
constexpr TypeRange kTypes16[] = {{52, 52}};
constexpr std::int32_t kPages17[] = {284, 97005};
constexpr TypeRange kTypes17[] = {{10, 10}, {11, 11}, {15, 15}, {19, 19}, {23, 23}};
constexpr std::int32_t kPages18[] = {291};
constexpr TypeRange kTypes18[] = {{2, 4}};
constexpr std::int32_t kPages19[] = {293};
constexpr TypeRange kTypes19[] = {{54, 54}, {71, 71}, {72, 72}, {75, 75}};
constexpr std::int32_t kPages20[] = {294, 295};
constexpr TypeRange kTypes20[] = {{71, 71}, {75, 75}, {84, 84}, {93, 93}, {102, 102}, {111, 111}, {120, 120}, {129, 129}, {138, 138}, {147, 147}, {174, 174}, {183, 183}, {203, 203}, {204, 204}, {210, 213}, {215, 215}, {216, 216}, {222, 225}};
constexpr std::int32_t kPages21[] = {297, 299, 305, 306, 311};
constexpr TypeRange kTypes21[] = {{28, 32}, {34, 38}, {70, 70}, {72, 72}, {73, 73}, {77, 77}, {78, 78}, {80, 80}, {86, 86}, {87, 87}, {89, 89}, {95, 95}, {96, 96}, {98, 98}, {104, 104}, {105, 105}, {107, 107}, {113, 113}, {114, 114}, {116, 116}, {123, 123}, {125, 125}, {131, 131}, {132, 132}, {134, 134}, {141, 141}, {143, 143}, {149, 149}, {150, 150}, {152, 152}, {176, 176}, {177, 177}, {179, 179}, {185, 185}, {186, 186}, {188, 188}, {215, 215}, {216, 216}, {222, 225}};
constexpr std::int32_t kPages22[] = {298};
constexpr TypeRange kTypes22[] = {{53, 53}, {70, 70}};
constexpr std::int32_t kPages23[] = {300};
constexpr TypeRange kTypes23[] = {{72, 72}, {78, 78}, {87, 87}, {96, 96}, {105, 105}, {114, 114}, {123, 123}, {132, 132}, {141, 141}, {150, 150}, {177, 177}, {186, 186}};
constexpr std::int32_t kPages24[] = {304};
constexpr TypeRange kTypes24[] = {{72, 72}, {78, 78}, {87, 87}, {96, 96}, {105, 105}, {114, 114}, {123, 123}, {132, 132}, {141, 141}, {150, 150}, {177, 177}, {186, 186}, {215, 215}, {216, 216}, {222, 225}};
constexpr std::int32_t kPages25[] = {326};
constexpr TypeRange kTypes25[] = {{83, 100}, {198, 198}, {210, 210}, {222, 222}};
constexpr std::int32_t kPages26[] = {327};
constexpr TypeRange kTypes26[] = {{79, 79}, {80, 80}, {88, 88}, {89, 89}, {97, 97}, {98, 98}, {106, 106}, {115, 115}, {116, 116}, {124, 124}, {125, 125}, {133, 133}, {134, 134}, {142, 142}, {143, 143}, {151, 151}, {152, 152}, {178, 178}, {179, 179}, {187, 187}, {188, 188}};
constexpr std::int32_t kPages27[] = {328};
constexpr TypeRange kTypes27[] = {{81, 81}, {90, 90}, {99, 99}, {107, 107}, {108, 108}, {117, 117}, {126, 126}, {135, 135}, {144, 144}, {153, 153}, {180, 180}, {189, 189}};
constexpr std::int32_t kPages28[] = {329};
constexpr TypeRange kTypes28[] = {{92, 100}, {198, 198}, {210, 210}, {222, 222}};
constexpr std::int32_t kPages29[] = {330};
constexpr TypeRange kTypes29[] = {{110, 118}, {199, 199}, {211, 211}, {223, 223}};
constexpr std::int32_t kPages30[] = {331};
constexpr TypeRange kTypes30[] = {{83, 91}};
constexpr std::int32_t kPages31[] = {332};
constexpr TypeRange kTypes31[] = {{101, 109}};
constexpr std::int32_t kPages32[] = {333};
constexpr TypeRange kTypes32[] = {{119, 127}};
constexpr std::int32_t kPages33[] = {334};
constexpr TypeRange kTypes33[] = {{128, 136}, {200, 200}, {212, 212}, {224, 224}};
constexpr std::int32_t kPages34[] = {340, 352};
constexpr TypeRange kTypes34[] = {{21, 23}, {32, 32}, {38, 38}};
constexpr std::int32_t kPages35[] = {350};
constexpr TypeRange kTypes35[] = {{53, 53}};
constexpr std::int32_t kPages36[] = {351};
constexpr TypeRange kTypes36[] = {{54, 54}};
constexpr std::int32_t kPages37[] = {353};
constexpr TypeRange kTypes37[] = {{137, 145}};
constexpr std::int32_t kPages38[] = {354};
constexpr TypeRange kTypes38[] = {{146, 154}, {201, 201}, {213, 213}, {225, 225}};
constexpr std::int32_t kPages39[] = {382};
constexpr TypeRange kTypes39[] = {{70, 73}, {76, 81}, {83, 154}, {173, 190}, {192, 192}, {198, 201}, {204, 204}, {210, 213}, {216, 216}, {222, 225}};
constexpr std::int32_t kPages40[] = {404, 97008, 97009};
constexpr TypeRange kTypes40[] = {{191, 191}, {192, 192}, {198, 201}};
constexpr std::int32_t kPages41[] = {406, 407, 408};
constexpr TypeRange kTypes41[] = {{203, 203}, {204, 204}, {210, 213}, {215, 215}, {216, 216}, {222, 225}};
constexpr std::int32_t kPages42[] = {409};
constexpr TypeRange kTypes42[] = {{173, 190}, {192, 192}, {204, 204}, {216, 216}};
constexpr std::int32_t kPages43[] = {414};
constexpr TypeRange kTypes43[] = {{1, 1}, {3, 3}, {5, 5}, {6, 6}, {8, 8}, {9, 9}, {13, 13}, {14, 14}, {17, 17}, {18, 18}, {21, 21}, {22, 22}, {34, 38}, {70, 70}, {72, 72}, {73, 73}, {79, 81}, {85, 85}, {86, 86}, {88, 90}, {94, 99}, {103, 108}, {112, 117}, {121, 121}, {123, 126}, {130, 135}, {139, 139}, {141, 144}, {148, 153}, {175, 180}, {184, 189}};
constexpr std::int32_t kPages44[] = {417};
constexpr TypeRange kTypes44[] = {{7, 10}, {12, 23}, {29, 32}, {35, 38}, {83, 154}, {173, 190}, {192, 192}, {198, 201}, {204, 204}, {210, 213}, {216, 216}, {222, 225}};
constexpr std::int32_t kPages45[] = {97001};
constexpr TypeRange kTypes45[] = {{1, 1}, {3, 3}, {5, 5}, {6, 6}, {8, 8}, {9, 9}, {13, 13}, {14, 14}, {17, 17}, {18, 18}, {21, 21}, {22, 22}, {79, 81}, {85, 85}, {86, 86}, {88, 88}, {90, 90}, {94, 94}, {97, 97}, {99, 99}, {103, 103}, {106, 106}, {108, 108}, {112, 112}, {115, 115}, {117, 117}, {121, 121}, {124, 124}, {126, 126}, {130, 130}, {133, 133}, {135, 135}, {139, 139}, {142, 142}, {144, 144}, {148, 148}, {151, 151}, {153, 153}, {175, 175}, {176, 176}, {178, 178}, {180, 180}, {184, 184}, {187, 187}, {189, 189}};
constexpr std::int32_t kPages46[] = {97002};
constexpr TypeRange kTypes46[] = {{2, 2}, {4, 4}, {7, 7}, {12, 12}, {16, 16}, {20, 20}, {83, 83}, {92, 92}, {101, 101}, {110, 110}, {119, 119}, {128, 128}, {137, 137}, {146, 146}, {173, 173}, {182, 182}};
constexpr std::int32_t kPages47[] = {97003};
constexpr TypeRange kTypes47[] = {{28, 32}, {34, 38}, {70, 70}, {72, 72}, {73, 73}, {87, 87}, {89, 89}, {95, 95}, {96, 96}, {98, 98}, {104, 104}, {105, 105}, {107, 107}, {113, 113}, {114, 114}, {116, 116}, {122, 122}, {123, 123}, {125, 125}, {131, 131}, {132, 132}, {134, 134}, {140, 140}, {141, 141}, {143, 143}, {149, 149}, {150, 150}, {152, 152}, {177, 177}, {179, 179}, {185, 185}, {186, 186}, {188, 188}};
constexpr std::int32_t kPages48[] = {97004};
constexpr TypeRange kTypes48[] = {{71, 71}, {84, 84}, {93, 93}, {102, 102}, {111, 111}, {120, 120}, {129, 129}, {138, 138}, {147, 147}, {174, 174}, {183, 183}};
constexpr std::int32_t kPages49[] = {97006};
constexpr TypeRange kTypes49[] = {{91, 91}, {100, 100}, {109, 109}, {118, 118}, {127, 127}, {136, 136}, {145, 145}, {154, 154}, {181, 181}, {190, 190}};
constexpr std::int32_t kPages50[] = {97007};
constexpr TypeRange kTypes50[] = {{2, 2}};
constexpr std::int32_t kPages51[] = {97010};
constexpr TypeRange kTypes51[] = {{173, 181}};
constexpr std::int32_t kPages52[] = {97011};
constexpr TypeRange kTypes52[] = {{182, 190}, {192, 192}, {204, 204}, {216, 216}};
constexpr std::int32_t kPages53[] = {97013};
constexpr TypeRange kTypes53[] = {{55, 55}, {74, 82}};
constexpr std::int32_t kPages54[] = {97014};
constexpr TypeRange kTypes54[] = {{1, 1}, {180, 180}};
constexpr std::int32_t kPages55[] = {97015};
constexpr TypeRange kTypes55[] = {{2, 4}, {73, 73}, {83, 83}};
constexpr std::int32_t kPages56[] = {97016};
constexpr TypeRange kTypes56[] = {{5, 5}, {6, 6}, {11, 11}, {28, 28}, {34, 34}};
constexpr std::int32_t kPages57[] = {97017};
constexpr TypeRange kTypes57[] = {{4, 11}, {28, 28}, {29, 29}, {35, 35}};
constexpr std::int32_t kPages58[] = {97018};
constexpr TypeRange kTypes58[] = {{7, 10}, {12, 16}, {29, 29}, {30, 30}, {35, 35}, {36, 36}};
constexpr std::int32_t kPages59[] = {97019};
constexpr TypeRange kTypes59[] = {{12, 15}, {17, 19}, {30, 30}, {31, 31}, {36, 36}, {37, 37}};
constexpr std::int32_t kPages60[] = {97020};
constexpr TypeRange kTypes60[] = {{16, 23}, {31, 31}, {32, 32}, {37, 37}, {38, 38}};
constexpr std::int32_t kPages61[] = {97021};
constexpr TypeRange kTypes61[] = {{21, 23}, {38, 38}, {74, 82}};
constexpr std::int32_t kPages62[] = {97023};
constexpr TypeRange kTypes62[] = {{70, 70}, {83, 100}, {173, 179}, {181, 190}, {192, 192}, {198, 198}, {204, 204}, {210, 210}, {216, 216}, {222, 222}};
constexpr std::int32_t kPages63[] = {97025};
constexpr TypeRange kTypes63[] = {{71, 71}, {72, 72}, {84, 84}, {101, 118}, {199, 199}, {211, 211}, {223, 223}};
constexpr std::int32_t kPages64[] = {97026};
constexpr TypeRange kTypes64[] = {{85, 100}, {119, 136}, {178, 178}, {184, 186}, {200, 200}, {210, 210}, {212, 212}, {222, 222}, {224, 224}};
constexpr std::int32_t kPages65[] = {97027};
constexpr TypeRange kTypes65[] = {{101, 118}, {137, 154}, {180, 180}, {199, 199}, {201, 201}, {211, 211}, {213, 213}, {223, 223}, {225, 225}};
constexpr std::int32_t kPages66[] = {97028};
constexpr TypeRange kTypes66[] = {{71, 71}, {72, 72}, {137, 154}, {201, 201}, {213, 213}, {225, 225}};
constexpr std::int32_t kPages67[] = {97030};
constexpr TypeRange kTypes67[] = {{34, 34}};
constexpr std::int32_t kPages68[] = {97031};
constexpr TypeRange kTypes68[] = {{191, 191}, {192, 192}, {198, 198}, {203, 203}, {215, 215}};
constexpr std::int32_t kPages69[] = {97032};
constexpr TypeRange kTypes69[] = {{173, 177}, {179, 179}, {181, 183}, {187, 187}, {189, 189}, {190, 190}, {204, 204}, {216, 216}};
constexpr std::int32_t kPages70[] = {97035, 99996};
constexpr TypeRange kTypes70[] = {{119, 136}, {200, 200}, {212, 212}, {224, 224}};
constexpr std::int32_t kPages71[] = {97036};
constexpr TypeRange kTypes71[] = {{74, 82}};
constexpr std::int32_t kPages72[] = {99989};
constexpr TypeRange kTypes72[] = {{28, 32}};
constexpr std::int32_t kPages73[] = {99990};
constexpr TypeRange kTypes73[] = {{34, 38}, {73, 73}};
constexpr std::int32_t kPages74[] = {99991, 99992, 99993, 99994, 99998};
constexpr TypeRange kTypes74[] = {{74, 154}, {173, 190}, {192, 192}, {198, 201}, {204, 204}, {210, 213}, {216, 216}, {222, 225}};
constexpr std::int32_t kPages75[] = {99995};
constexpr TypeRange kTypes75[] = {{101, 118}, {199, 199}, {211, 211}, {223, 223}};
constexpr std::int32_t kPages76[] = {99997};
constexpr TypeRange kTypes76[] = {{137, 154}, {201, 201}, {213, 213}, {225, 225}};
constexpr PageRow kPageTable[] = {
    {kPages0, kTypes0},
    {kPages1, kTypes1},
    {kPages2, kTypes2},
    {kPages3, kTypes3},
    {kPages4, kTypes4},
    {kPages5, kTypes5},
    {kPages6, kTypes6},
    {kPages7, kTypes7},
    {kPages8, kTypes8},
    {kPages9, kTypes9},
    {kPages10, kTypes10},
    {kPages11, kTypes11},
    {kPages12, kTypes12},
    {kPages13, kTypes13},
    {kPages14, kTypes14},
    {kPages15, kTypes15},
    {kPages16, kTypes16},
    {kPages17, kTypes17},
    {kPages18, kTypes18},
    {kPages19, kTypes19},
    {kPages20, kTypes20},
    {kPages21, kTypes21},
    {kPages22, kTypes22},
    {kPages23, kTypes23},
    {kPages24, kTypes24},
    {kPages25, kTypes25},
    {kPages26, kTypes26},
    {kPages27, kTypes27},
    {kPages28, kTypes28},
    {kPages29, kTypes29},
    {kPages30, kTypes30},
    {kPages31, kTypes31},
    {kPages32, kTypes32},
    {kPages33, kTypes33},
    {kPages34, kTypes34},
    {kPages35, kTypes35},
    {kPages36, kTypes36},
    {kPages37, kTypes37},
    {kPages38, kTypes38},
    {kPages39, kTypes39},
    {kPages40, kTypes40},
    {kPages41, kTypes41},
    {kPages42, kTypes42},
    {kPages43, kTypes43},
    {kPages44, kTypes44},
    {kPages45, kTypes45},
    {kPages46, kTypes46},
    {kPages47, kTypes47},
    {kPages48, kTypes48},
    {kPages49, kTypes49},
    {kPages50, kTypes50},
    {kPages51, kTypes51},
    {kPages52, kTypes52},
    {kPages53, kTypes53},
    {kPages54, kTypes54},
    {kPages55, kTypes55},
    {kPages56, kTypes56},
    {kPages57, kTypes57},
    {kPages58, kTypes58},
    {kPages59, kTypes59},
    {kPages60, kTypes60},
    {kPages61, kTypes61},
    {kPages62, kTypes62},
    {kPages63, kTypes63},
    {kPages64, kTypes64},
    {kPages65, kTypes65},
    {kPages66, kTypes66},
    {kPages67, kTypes67},
    {kPages68, kTypes68},
    {kPages69, kTypes69},
    {kPages70, kTypes70},
    {kPages71, kTypes71},
    {kPages72, kTypes72},
    {kPages73, kTypes73},
    {kPages74, kTypes74},
    {kPages75, kTypes75},
    {kPages76, kTypes76},
};
// clang-format on

bool Lists(const PageRow& row, std::int32_t type) {
    for (const TypeRange& range : row.types) {
        if (type >= range.first && type <= range.last) {
            return true;
        }
    }
    return false;
}

} // namespace test_case_page_rows

void BuildTestCasePageMap(RegistrationContext& context) {
    namespace tcp = test_case_page_rows;
    for (std::int32_t type = 1; type <= tcp::kLastTestType; ++type) {
        context.AddTestCasePage(type, tcp::kTestNamePage);
    }
    for (std::int32_t type = 1; type <= tcp::kTypeLimit; ++type) {
        for (const tcp::PageRow& row : tcp::kPageTable) {
            if (!tcp::Lists(row, type)) {
                continue;
            }
            for (const std::int32_t page : row.pages) {
                context.AddTestCasePage(type, page);
            }
        }
    }
}
