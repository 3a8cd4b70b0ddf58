// The parts of the model under a host of their own, without a tree or a window.
#include <gtest/gtest.h>

#include "tests/tree/model/ModelRig.h"

namespace tamsenvue {
namespace {

class ModelParts : public testing::Test {
 protected:
  ~ModelParts() override { EXPECT_TRUE(IsConsistent(Rig)); }

  TModelRig Rig;
};

TEST_F(ModelParts, BuildsAnOutlineInItsStore) {
  Rig.Build("a(bc)d");
  EXPECT_EQ(Rig.Outline(), "a(bc)d");
  EXPECT_EQ(Rig.GetVisibleCount(), 4U);
}

}  // namespace
}  // namespace tamsenvue
