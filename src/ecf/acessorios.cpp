#include "ecf/acessorios.h"

#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"

namespace velvora::ecf {

EmuladorECF::EmuladorECF(std::unique_ptr<TVEVaECFClass> driver) : driver_(std::move(driver)) {}

EmuladorECF::~EmuladorECF()
{
    if (!ecf_)
        return;
    if (&ecf_->ECF() == driver_.get())
        Tentar([this] { ecf_->Desativar(); });
    ecf_->LigarEmulador(nullptr);
}

void EmuladorECF::SetECF(TVEVaECF* ecf)
{
    if (ecf)
        ecf->SetECFVirtual(this);
    else if (ecf_)
        ecf_->SetECFVirtual(nullptr);
}

EscritorRFD::~EscritorRFD()
{
    if (ecf_)
        ecf_->rfd_ = nullptr;
}

void EscritorRFD::SetECF(TVEVaECF* ecf)
{
    if (ecf)
        ecf->SetRFD(this);
    else if (ecf_)
        ecf_->SetRFD(nullptr);
}

} // namespace velvora::ecf
