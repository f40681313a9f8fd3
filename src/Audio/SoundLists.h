/*
 * Declares four separate enum types, so a sound's type picks the overload of AudioCommon::Load,
 * and equal numbers in two lists stay different sounds. Member 5 of one list cannot be passed
 * where another list is expected. Within a list the values count up by one from the last explicit
 * number, so the order of the members is part of their meaning. Clips gathers members of all four
 * lists for Preload.
 */
#pragma once

// The four sound catalogues. A member's name is its clip's name, and its number is its value; `None` names no clip.
// The scores in assets/sounds say what each one is for.

#include "Runtime/Enum.h"

namespace Zd::Audio {

// None takes 0, and the count then runs from bgm001 = 1 to bgm007 = 7, so the digits in a name
// match its value. A new track belongs after bgm007; put in earlier, it would shift the value of
// each one behind it. BGM999 has its number written out, so it stays at 999 when tracks are added
// before it.
NAMED_ENUM(BGMList, None, bgm001, bgm002, bgm003, bgm004, bgm005, bgm006, bgm007, BGM999 = 999);

// None is 0 and the members run without a gap from se001 = 1 to se068 = 68. Taking one out of the
// middle would lower the values behind it by one, so that name and number no longer agree, unless
// the next member is given its number explicitly. SE999 is fixed at 999, which leaves the values
// from 69 to 998 without a member.
NAMED_ENUM(SEList, None, se001, se002, se003, se004, se005, se006, se007, se008, se009, se010, se011, se012, se013,
           se014, se015, se016, se017, se018, se019, se020, se021, se022, se023, se024, se025, se026, se027, se028,
           se029, se030, se031, se032, se033, se034, se035, se036, se037, se038, se039, se040, se041, se042, se043,
           se044, se045, se046, se047, se048, se049, se050, se051, se052, se053, se054, se055, se056, se057, se058,
           se059, se060, se061, se062, se063, se064, se065, se066, se067, se068, SE999 = 999);

// The explicit 3 keeps names and numbers together although there is no jingle 1 or 2: without it
// jingle003 would follow None as 1. From there the count runs to jingle015 = 15. A number cast to
// this type may therefore have no member, as 1, 2 and 16 show.
NAMED_ENUM(JingleList, None, jingle003 = 3, jingle004, jingle005, jingle006, jingle007, jingle008, jingle009, jingle010,
           jingle011, jingle012, jingle013, jingle014, jingle015, Jingle999 = 999);

// The values run from pibbo_001 = 1 to pibbo_314 = 314. The last member is 315, the next number in
// the row, whereas the other three lists end on 999; code that handles all four must not take 999
// as their common last value. Another clip after pibbo_314 would take 315 as well, so the explicit
// number has to move with it.
NAMED_ENUM(VoiceList, None, pibbo_001, pibbo_002, pibbo_003, pibbo_004, pibbo_005, pibbo_006, pibbo_007, pibbo_008,
           pibbo_009, pibbo_010, pibbo_011, pibbo_012, pibbo_013, pibbo_014, pibbo_015, pibbo_016, pibbo_017, pibbo_018,
           pibbo_019, pibbo_020, pibbo_021, pibbo_022, pibbo_023, pibbo_024, pibbo_025, pibbo_026, pibbo_027, pibbo_028,
           pibbo_029, pibbo_030, pibbo_031, pibbo_032, pibbo_033, pibbo_034, pibbo_035, pibbo_036, pibbo_037, pibbo_038,
           pibbo_039, pibbo_040, pibbo_041, pibbo_042, pibbo_043, pibbo_044, pibbo_045, pibbo_046, pibbo_047, pibbo_048,
           pibbo_049, pibbo_050, pibbo_051, pibbo_052, pibbo_053, pibbo_054, pibbo_055, pibbo_056, pibbo_057, pibbo_058,
           pibbo_059, pibbo_060, pibbo_061, pibbo_062, pibbo_063, pibbo_064, pibbo_065, pibbo_066, pibbo_067, pibbo_068,
           pibbo_069, pibbo_070, pibbo_071, pibbo_072, pibbo_073, pibbo_074, pibbo_075, pibbo_076, pibbo_077, pibbo_078,
           pibbo_079, pibbo_080, pibbo_081, pibbo_082, pibbo_083, pibbo_084, pibbo_085, pibbo_086, pibbo_087, pibbo_088,
           pibbo_089, pibbo_090, pibbo_091, pibbo_092, pibbo_093, pibbo_094, pibbo_095, pibbo_096, pibbo_097, pibbo_098,
           pibbo_099, pibbo_100, pibbo_101, pibbo_102, pibbo_103, pibbo_104, pibbo_105, pibbo_106, pibbo_107, pibbo_108,
           pibbo_109, pibbo_110, pibbo_111, pibbo_112, pibbo_113, pibbo_114, pibbo_115, pibbo_116, pibbo_117, pibbo_118,
           pibbo_119, pibbo_120, pibbo_121, pibbo_122, pibbo_123, pibbo_124, pibbo_125, pibbo_126, pibbo_127, pibbo_128,
           pibbo_129, pibbo_130, pibbo_131, pibbo_132, pibbo_133, pibbo_134, pibbo_135, pibbo_136, pibbo_137, pibbo_138,
           pibbo_139, pibbo_140, pibbo_141, pibbo_142, pibbo_143, pibbo_144, pibbo_145, pibbo_146, pibbo_147, pibbo_148,
           pibbo_149, pibbo_150, pibbo_151, pibbo_152, pibbo_153, pibbo_154, pibbo_155, pibbo_156, pibbo_157, pibbo_158,
           pibbo_159, pibbo_160, pibbo_161, pibbo_162, pibbo_163, pibbo_164, pibbo_165, pibbo_166, pibbo_167, pibbo_168,
           pibbo_169, pibbo_170, pibbo_171, pibbo_172, pibbo_173, pibbo_174, pibbo_175, pibbo_176, pibbo_177, pibbo_178,
           pibbo_179, pibbo_180, pibbo_181, pibbo_182, pibbo_183, pibbo_184, pibbo_185, pibbo_186, pibbo_187, pibbo_188,
           pibbo_189, pibbo_190, pibbo_191, pibbo_192, pibbo_193, pibbo_194, pibbo_195, pibbo_196, pibbo_197, pibbo_198,
           pibbo_199, pibbo_200, pibbo_201, pibbo_202, pibbo_203, pibbo_204, pibbo_205, pibbo_206, pibbo_207, pibbo_208,
           pibbo_209, pibbo_210, pibbo_211, pibbo_212, pibbo_213, pibbo_214, pibbo_215, pibbo_216, pibbo_217, pibbo_218,
           pibbo_219, pibbo_220, pibbo_221, pibbo_222, pibbo_223, pibbo_224, pibbo_225, pibbo_226, pibbo_227, pibbo_228,
           pibbo_229, pibbo_230, pibbo_231, pibbo_232, pibbo_233, pibbo_234, pibbo_235, pibbo_236, pibbo_237, pibbo_238,
           pibbo_239, pibbo_240, pibbo_241, pibbo_242, pibbo_243, pibbo_244, pibbo_245, pibbo_246, pibbo_247, pibbo_248,
           pibbo_249, pibbo_250, pibbo_251, pibbo_252, pibbo_253, pibbo_254, pibbo_255, pibbo_256, pibbo_257, pibbo_258,
           pibbo_259, pibbo_260, pibbo_261, pibbo_262, pibbo_263, pibbo_264, pibbo_265, pibbo_266, pibbo_267, pibbo_268,
           pibbo_269, pibbo_270, pibbo_271, pibbo_272, pibbo_273, pibbo_274, pibbo_275, pibbo_276, pibbo_277, pibbo_278,
           pibbo_279, pibbo_280, pibbo_281, pibbo_282, pibbo_283, pibbo_284, pibbo_285, pibbo_286, pibbo_287, pibbo_288,
           pibbo_289, pibbo_290, pibbo_291, pibbo_292, pibbo_293, pibbo_294, pibbo_295, pibbo_296, pibbo_297, pibbo_298,
           pibbo_299, pibbo_300, pibbo_301, pibbo_302, pibbo_303, pibbo_304, pibbo_305, pibbo_306, pibbo_307, pibbo_308,
           pibbo_309, pibbo_310, pibbo_311, pibbo_312, pibbo_313, pibbo_314, Voice999 = 315);

}  // namespace Zd::Audio
