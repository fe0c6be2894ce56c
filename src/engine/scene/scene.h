#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

struct Blueprint;

/// An active node by name, or by a path that starts at any depth; none when missing.
NodeRef FindNode(std::string_view path);
/// The first active node with the tag, or none.
NodeRef FindWithTag(std::string_view tag);

/// Components of a kind on active nodes.
template <class T>
std::vector<Ref<T>> FindComponents() {
  return TreeTop().GetAllInChildren<T>();
}
template <class T>
Ref<T> FindComponent() {
  return TreeTop().GetInChildren<T>();
}

/// At the end of the frame in which `delay` game seconds have passed. None is ignored.
void Destroy(NodeRef node, float delay = 0);
void Destroy(Ref<Component> component);

/// Spares a root when the scene changes.
void KeepAcrossScenes(NodeRef root);

/// A new copy of a template, with the local pose written in it. A missing or faulty one logs an error and
/// gives none.
NodeRef Instantiate(std::string_view templateName, NodeRef parent = {});
bool HasTemplate(std::string_view name);
/// What a template makes, read once. A missing or faulty one throws `GameError`.
const std::vector<Blueprint>& TemplateBlueprints(std::string_view name);
/// A copy of a node and all below it: names, local poses and declared fields. Handles into the subtree lead
/// into the copy.
NodeRef Clone(NodeRef source, NodeRef parent = {});

/// Replaces the scene at the end of this frame. A missing or faulty scene logs an error and the old one
/// stays.
void LoadScene(std::string_view name);
/// Reads the scene in the background and replaces the present one a few frames later. Await the result if
/// need be.
Wait LoadSceneAsync(std::string_view name);
bool HasScene(std::string_view name);
const std::string& CurrentScene();

/// The single instance of a service: found in the scene, or created on a node "[Name]", and kept across
/// scenes. The service's `OnCreate` starts with `if (!ClaimInstance(this)) return;`, which makes a second
/// copy destroy itself.
template <class T>
Ref<T>& InstanceSlot() {
  static Ref<T> instance;
  return instance;
}
template <class T>
bool ClaimInstance(T* service) {
  Ref<T>& instance = InstanceSlot<T>();
  if (instance && instance.Pointer() != service) {
    Destroy(service->GetNode());
    return false;
  }
  instance = service;
  KeepAcrossScenes(service->GetNode());
  return true;
}
template <class T>
Ref<T> ServiceInstance(std::string_view holderName) {
  Ref<T>& instance = InstanceSlot<T>();
  if (!instance) instance = FindComponent<T>();
  if (!instance) instance = Node::Create(std::string(holderName))->template Add<T>();
  return instance;
}
