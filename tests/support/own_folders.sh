# Sourced first by every test script: the home, the temporary folder and the
# XDG folders of the script and of all it starts lie in one folder of its
# own, removed when the script ends, so that nothing reads or writes the
# user's files and nothing is left in the shared temporary folder. A script
# with an EXIT trap of its own calls remove_own_folders from it.
own_folders="$(mktemp -d "${TMPDIR:-/tmp}/pm-test-XXXXXX")" || exit 1
remove_own_folders() { rm -rf "$own_folders"; }
trap remove_own_folders EXIT
for name in HOME TMPDIR XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR; do
  mkdir "$own_folders/${name,,}" || exit 1
  export "$name=$own_folders/${name,,}"
done
chmod 700 "$XDG_RUNTIME_DIR"
