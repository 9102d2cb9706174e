// Resource ids of the library.
#pragma once
