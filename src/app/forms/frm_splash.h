// The picture that is on the screen, for as long as the object lives, while the database opens.
#pragma once

#include <QLabel>

namespace velvora {
class Instalacao;
struct UpgradeProgress;
} // namespace velvora

namespace velvora::app {

class TFrmSplash : public QLabel {
public:
    explicit TFrmSplash(const Instalacao& instalacao);

    // Tells, over the picture, that the database is being brought up to date and how far its copy is, while it is.
    void MostraAtualizacao(const UpgradeProgress& atualizacao);

private:
    QLabel* situacao_;
};

} // namespace velvora::app
