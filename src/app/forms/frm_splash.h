// The picture that is on the screen, for as long as the object lives, while the database opens.
#pragma once

#include <QLabel>

namespace velvora {
class Instalacao;
}

namespace velvora::app {

class TFrmSplash : public QLabel {
public:
    explicit TFrmSplash(const Instalacao& instalacao);
};

} // namespace velvora::app
