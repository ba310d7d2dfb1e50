#pragma once

#include <string>

// Every key of the player's profile, spelt once. Stored profiles depend on
// these exact texts (misspellings included): never change one.
namespace gf::game::keys {

// Coins and lives.
inline constexpr const char* kDoller = "Doller";
inline constexpr const char* kLife = "LIFE";
// Highest unlocked level, 1-based.
inline constexpr const char* kLevel = "Level";

// Consumables.
inline constexpr const char* kBombPower = "BOMB_POWER";
inline constexpr const char* kFirstAidKit = "FIRST_AID_KIT";

// Abilities and what they grant.
inline constexpr const char* kHealthLevel = "Health_Level_";
inline constexpr const char* kDecreaseDamage = "Decrease_Damage";
inline constexpr const char* kExpLevel = "EXP_Level_";
inline constexpr const char* kExpReward = "EXP_reward_";
inline constexpr const char* kCoinLevel = "Coin_Level_";
inline constexpr const char* kIncreaseCoinReward = "Increase_Coin_Reward";

// Guns by gun number (1 to 6).
inline constexpr const char* kSelectedGun = "SelectedGun";
inline constexpr const char* kGun1 = "Gun_1";
inline constexpr const char* kGun1Bullets = "Gun_1_Bullets";
inline constexpr const char* kGun2Bullets = "Gun_2_Bullets";
inline constexpr const char* kGun3Bullets = "Gun_3_Bullets";
inline constexpr const char* kGun4Bullets = "Gun_4_Bullets";
// The stored bullet stock of gun number `gun` (1 to 4); null for others.
inline const char* gunBulletsKey(int gun) {
  constexpr const char* stocks[] = {kGun1Bullets, kGun2Bullets, kGun3Bullets, kGun4Bullets};
  return gun >= 1 && gun <= 4 ? stocks[gun - 1] : nullptr;
}
inline constexpr const char* kLockGun2 = "Lock_Gun_2";
inline constexpr const char* kLockGun3 = "Lock_Gun_3";
inline constexpr const char* kLockGun4 = "Lock_Gun_4";
inline constexpr const char* kLastDisplayPriceGun1 = "Last_Display_Price_Gun_1";
inline constexpr const char* kLastDisplayPriceGun2 = "Last_Display_Price_Gun_2";
inline constexpr const char* kLastDisplayPriceGun3 = "Last_Display_Price_Gun_3";
inline constexpr const char* kLastDisplayPriceGun4 = "Last_Display_Price_Gun_4";

// The stat record of gun number n: n followed by one of these.
inline constexpr const char* kGunLevelSuffix = "_GunLevel";
inline constexpr const char* kDamageSuffix = "_Damage";
inline constexpr const char* kBulletPerMagSuffix = "_BulletPerMag";
inline constexpr const char* kUpgreadReloadSuffix = "_Upgread_Reload";
inline constexpr const char* kUpgreadMaxAmmoSuffix = "_Upgread_Max_Ammo";
inline constexpr const char* kRangeSuffix = "_Range";
inline constexpr const char* kRecoilSuffix = "_Recoil";
inline constexpr const char* kSteadySuffix = "_Steady";

inline std::string gunStatKey(int gunNumber, const char* suffix) {
  return std::to_string(gunNumber) + suffix;
}

// Gun flags by shop slot (gun number - 1): one of these followed by the slot.
inline constexpr const char* kIsBoughtPrefix = "IsBought";
inline constexpr const char* kIsActivePrefix = "IsActive";
inline constexpr const char* kPurchaseSuccessPrefix = "Purchase_Success";
inline constexpr const char* kPricePrefix = "price";
inline constexpr const char* kCurrentSelectedGun = "_currentSelectedGun_";

inline std::string slotKey(const char* prefix, int slot) {
  return prefix + std::to_string(slot);
}

// Switches: 1 on, 0 off.
inline constexpr const char* kSound = "Sound";
inline constexpr const char* kMusic = "Music";

// Input and graphics settings. Look sensitivity (float) multiplies the
// camera's turning speeds, 1 when absent; invert look (1 on, 0 off) turns the
// vertical look upside down; graphics quality (int) is an index into the
// settings table's choices, low to high, absent until the player picks one.
inline constexpr const char* kLookSensitivity = "LookSensitivity";
inline constexpr const char* kInvertLook = "InvertLook";
inline constexpr const char* kGraphicsQuality = "GraphicsQuality";

// Present once the first-run defaults have all been written.
inline constexpr const char* kIsPlayFirstTime = "isPlayFirstTime";

}  // namespace gf::game::keys
