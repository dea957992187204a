#include "support/ecf/driver_de_teste.h"

namespace velvora::test {

using namespace velvora::ecf;

DriverDeTeste::DriverDeTeste(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    modeloStr_ = "Teste";
    rfdid_ = "BE1";
    colunas_ = 30;
    numMaxLinhasRodape_ = 6;
    PaginaDeCodigo = 1252;
}

QString DriverDeTeste::LerDado(Dado dado)
{
    Conferir(NomeDe(dado));
    if (dado == Dado::NumCupom)
        return QString::number(COO);
    return dados.contains(dado) ? dados[dado] : TVEVaECFClass::LerDado(dado);
}

Currency DriverDeTeste::LerTotal(Totalizador totalizador)
{
    Conferir(NomeDe(totalizador));
    return totais.contains(totalizador) ? totais[totalizador] : TVEVaECFClass::LerTotal(totalizador);
}

void DriverDeTeste::CarregaAliquotas()
{
    TVEVaECFClass::CarregaAliquotas();
    aliquotas_->Add({"01", 18});
    aliquotas_->Add({"02", 5, Tributo::ISSQN});
    aliquotas_->Add({"03", 5.5});
    aliquotas_->Add({"FF", 0});
}

void DriverDeTeste::CarregaFormasPagamento()
{
    TVEVaECFClass::CarregaFormasPagamento();
    formasPagamento_->push_back({"01", "Dinheiro ", false});
    Conferir("CarregaFormasPagamento");
    formasPagamento_->push_back({"02", "Cartão"});
}

void DriverDeTeste::CarregaComprovantesNaoFiscais()
{
    TVEVaECFClass::CarregaComprovantesNaoFiscais();
    comprovantesNaoFiscais_->push_back({"7", "Sangria"});
}

void DriverDeTeste::ReducaoZ(const QDateTime&)
{
    Imprimir("ReducaoZ");
    dados[Dado::NumCRZ] = QString::number(LerContador(Dado::NumCRZ) + 1);
    diaFiscal = {};
}

QByteArray DriverDeTeste::EnviaComando_ECF(const QByteArray& cmd)
{
    Transmitir(cmd);
    RecebeResposta();
    return RespostaComando.chopped(1);
}

void DriverDeTeste::Conferir(const QString& operacao) const
{
    if (recusadas.contains(operacao))
        throw EVEVaECFSemResposta(operacao + " recusada", operacao);
}

void DriverDeTeste::Anotar(const QString& operacao, const QString& argumento)
{
    const QString chamada = argumento.isEmpty() ? operacao : operacao + ' ' + argumento;
    chamadas_ << chamada;
    Conferir(operacao);
    Conferir(chamada);
}

void DriverDeTeste::Imprimir(const QString& operacao)
{
    Anotar(operacao);
    ++COO;
}

BancadaECF::BancadaECF()
{
    auto novo = std::make_unique<DriverDeTeste>(ecf);
    driver = novo.get();
    ecf.SetModelo(ecfBematech, std::move(novo));
    porta.Ligar(ecf.Device());
}

} // namespace velvora::test
