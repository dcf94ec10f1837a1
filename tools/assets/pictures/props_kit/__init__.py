"""Drawing kit of the props and screens: stroked shapes, the frame that lays a dragged picture out from its
anchor, the instruments, the round badges and the toys, shared by the generators beside this folder."""
