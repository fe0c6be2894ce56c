#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "shell/assets/preload.h"

/// Loads pictures a few at a time, shares each among all who ask for it, and lets go of them when the scene
/// changes. A streamed file may be stored with its bytes reversed, under its name plus ".txt".
class ResManager : public Component {
 public:
  using AssetType = ::AssetType;
  using AssetPath = AssetFolder;

  /// What to load, and once it is loaded, the result.
  struct Asset {
    std::string url;  ///< For a streamed sheet, its ".xml" description, which lies beside its ".png".
    AssetType type = AssetType::Sprite;
    AssetPath path = AssetPath::StreamingAssets;
    bool cached = false;  ///< Keeps its pictures when the others are disposed.
    SpriteMeshType meshType = SpriteMeshType::FullRect;
    bool textureReadonly = true;          ///< A hint only: every texture can be read back.
    WrapMode warpMode = WrapMode::Clamp;  ///< Of a streamed `Texture2D`.

    SpriteMap sprites;
    Picture sprite;
    TexturePtr texture;

    std::string PathName() const;
    void Dispose();
  };
  using AssetPtr = std::shared_ptr<Asset>;
  using Group = std::vector<AssetPtr>;

  bool disposeAssetsOnSceneLoad = true;
  /// Tries the reversed variant of a streamed file before the plain one.
  bool priorityLoadEncrypted = true;
  int maxLoadingCount = 5;
  /// Logs failed loads.
  bool debug = true;

  static Ref<ResManager> Instance();
  static bool IsInited();
  /// Ends in "/".
  static std::string StreamingAssetPath();
  static Bytes ReverseBytes(const Bytes& bytes) { return {bytes.rbegin(), bytes.rend()}; }

  /// Answers with the first record that was loaded for this folder and url, at once if there is one. A failed
  /// load is not answered.
  void LoadAsset(AssetPtr asset, Callback<AssetPtr> onLoaded);
  /// A record that fails counts as done, so the group always completes.
  void LoadGroup(Group group, Callback<Group> onLoaded, Callback<Group, float> onProgress = {});
  /// Null unless it is loaded.
  AssetPtr GetAsset(const std::string& url, AssetPath path = AssetPath::StreamingAssets) const;

  /// Forgets the record and empties it. Whatever shows its pictures keeps them.
  void DisposeAsset(Asset& asset);
  void DisposeAsset(const std::string& url, AssetPath path = AssetPath::StreamingAssets);
  /// Ends all loads unanswered and forgets every record.
  void DisposeAll(bool containCache = false);

 private:
  void OnCreate() override;

  /// `onDone` gets null after a failure.
  void Request(AssetPtr asset, Callback<AssetPtr> onDone);
  Routine Load(AssetPtr asset, Callback<AssetPtr> onDone);
  Routine AwaitOtherLoad(AssetPtr asset, Callback<AssetPtr> onDone);

  std::map<std::string, AssetPtr> m_LoadedKV;
  std::map<std::string, AssetPtr> m_LoadingAssets;
  int m_CurrentCount = 0;
};
