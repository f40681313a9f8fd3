/*
 * Declares the login request and its answer as records of named fields. A field is given its
 * owner, its key on the wire and, where needed, a default or the Secret mark, so one declaration
 * holds all there is to say about it. The constructor replaces the values that the device can
 * tell, the caller adds the token, and the rest stay as declared.
 */
#pragma once

// Starts a session and describes the device. The defaults are what holds for every desktop with OpenGL ES 3.0.

#include "API/Request/APIBase.h"

namespace Zd::API {

// The answer's one declared value is the session token, marked Secret like the tokens of the
// request.
struct APIResponseValuesUserLogin : Record {
    String sessionToken{this, "session_token", Secret};
};

// The template takes the endpoint's name and the type of its answer. This request is what brings
// the session token, so it builds on the base without a login.
struct APIUserLogin : AbstractAPIBaseNoLogin<"user_login", APIResponseValuesUserLogin> {
    APIUserLogin();

    // The caller sets this.
    String token{this, "token", Secret};

    String deviceUid{this, "device_uid"};
    // The constructor sets neither this nor deviceIdfv, and they have no default of their own. The
    // same holds for deviceGeneration, deviceGraphicsMemory, deviceGraphicsId and
    // deviceGraphicsVendorid.
    String deviceSerial{this, "device_serial"};
    String deviceIdfv{this, "device_idfv"};
    String deviceToken{this, "device_token", Secret};
    String firebaseToken{this, "firebase_token", Secret};
    String deviceModel{this, "device_model"};
    String deviceName{this, "device_name"};
    // Stays "Android" on whatever system the program runs, while the version and family below come
    // from the device.
    String deviceOs{this, "device_os", "Android"};
    String deviceOsVersion{this, "device_os_version"};
    String deviceOsFamily{this, "device_os_family"};
    String deviceGeneration{this, "device_generation"};
    // In megabytes, as the constructor takes it from memoryMegabytes.
    Int deviceSystemMemory{this, "device_system_memory"};
    Int deviceGraphicsMemory{this, "device_graphics_memory"};
    String deviceGraphicsDeviceName{this, "device_graphics_device_name"};
    String deviceGraphicsVendor{this, "device_graphics_vendor"};
    String deviceGraphicsVersion{this, "device_graphics_version"};
    Int deviceGraphicsShaderLevel{this, "device_graphics_shader_level", 35};
    Int deviceProcessorCount{this, "device_processor_count"};
    // In megahertz.
    Int deviceProcessorFrequency{this, "device_processor_frequency"};
    String deviceProcessorType{this, "device_processor_type"};
    String deviceCopyTextureSupport{this, "device_copy_texture_support", "Basic"};
    Int deviceGraphicsId{this, "device_graphics_id"};
    String deviceGraphicsType{this, "device_graphics_type", "OpenGLES3"};
    Int deviceGraphicsVendorid{this, "device_graphics_vendorid"};
    // Flags are sent as the words "True" and "False", so they are String fields and a new one
    // should follow suit.
    String deviceGraphicsMultiThreaded{this, "device_graphics_multi_threaded", "False"};
    String deviceUvStartsAtTop{this, "device_uv_starts_at_top", "False"};
    Int deviceMaxCubemapSize{this, "device_max_cubemap_size"};
    Int deviceMaxTextureSize{this, "device_max_texture_size"};
    String deviceNpotSupport{this, "device_npot_support", "Full"};
    Int deviceSupportedRenderTargetCount{this, "device_supported_render_target_count"};
    String deviceSupports3dTextures{this, "device_supports_3d_textures", "True"};
    String deviceSupportsAccelerometer{this, "device_supports_accelerometer", "False"};
    // Of the "supports" flags, the constructor replaces just this one; the others go out with the
    // defaults given here.
    String deviceSupportsAudio{this, "device_supports_audio", "False"};
    String deviceSupportsComputeShaders{this, "device_supports_compute_shaders", "False"};
    String deviceSupportsCubemapArrayTextures{this, "device_supports_cubemap_array_textures", "False"};
    String deviceSupportsGyroscope{this, "device_supports_gyroscope", "False"};
    String deviceSupportsImageEffects{this, "device_supports_image_effects", "True"};
    String deviceSupportsInstancing{this, "device_supports_instancing", "True"};
    String deviceSupportsLocationService{this, "device_supports_location_service", "False"};
    String deviceSupportsMotionVectors{this, "device_supports_motion_vectors", "False"};
    // The key is part of the protocol exactly as spelt here, so a change of spelling would change
    // the request.
    String deviceSupportsRawShaddowDepthSampling{this, "device_supports_raw_shaddow_depth_sampling", "True"};
    String deviceSupportsRenderTextures{this, "device_supports_render_textures", "True"};
    String deviceSupportsRenderToCubemap{this, "device_supports_render_to_cubemap", "True"};
    String deviceSupportsShadows{this, "device_supports_shadows", "True"};
    String deviceSupportsSparseTexture{this, "device_supports_sparse_texture", "False"};
    String deviceSupportsVibration{this, "device_supports_vibration", "False"};
};

}  // namespace Zd::API
