// The emulated printer's memory file, its state and its readings.
#include "ecf/drivers/virtual/emulador.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "base/pagina_de_codigo.h"
#include "base/texto.h"
#include "ecf/drivers/virtual/memoria_ini.h"

#include <QCoreApplication>
#include <QFile>

namespace velvora::ecf {

using Emulador = TVEVaECFVirtualClass;

Emulador::TVEVaECFVirtualClass(Relogio& relogio) : TVEVaECFClass(relogio)
{
    modeloStr_ = "ECFVirtual";
    identificaConsumidorRodape_ = true;
    numMaxLinhasRodape_ = 0;
    ArredondaItemMFD = true;
    memoria_.Dia = relogio.Agora();
}

void Emulador::Ativar()
{
    TVEVaECFClass::Ativar();
    try {
        LeArqINI();
        AtivarEmulador();
    } catch (...) {
        Desativar();
        throw;
    }
}

void Emulador::AtivarEmulador()
{
    mfd_ = true;
    if (!memoria_.TemNaoTributados())
        Alterar(&MemoriaDoEmulador::RepararAliquotas);
}

QString Emulador::NomeArqINI() const
{
    if (!Emulacao.NomeArqINI.isEmpty())
        return Emulacao.NomeArqINI;
    return JuntarCaminho(QCoreApplication::applicationDirPath(),
                         "vevaecf" + ZerosEsquerda(Emulacao.NumECF, 3) + ".ini");
}

void Emulador::LeArqINI()
{
    GravaLog("LeArqINI");
    Emulacao.NomeArqINI = NomeArqINI();
    QStringList conteudo;
    if (!Emulacao.QuandoLerArqINI || !Emulacao.QuandoLerArqINI(conteudo))
        conteudo = LeArqINIEmulador();
    GravaLog("INItoClass");
    Adotar(INItoClass(conteudo, CopiaDaMemoria()));
}

QStringList Emulador::LeArqINIEmulador()
{
    if (!QFile::exists(NomeArqINI()))
        CriarMemoriaInicial();
    return SepararLinhas(Ini::LerTexto(NomeArqINI()));
}

void Emulador::GravaArqINIEmulador(const QStringList& conteudo)
{
    GravarArquivo(NomeArqINI(), Codificar(QString(conteudo.join("\r\n") + "\r\n")));
}

void Emulador::CriarMemoriaInicial()
{
    GravaLog("CriarMemoriaInicial");
    Alterar([this](MemoriaDoEmulador& memoria) {
        if (memoria.NumSerie.isEmpty())
            memoria.NumSerie = "VEVA01NF" + FormatarDataHora(relogio_.Agora(), u"ddmmyyhhnnss") + ' ';
        memoria.IniciarTabelas();
    });
}

void Emulador::Alterar(const std::function<void(MemoriaDoEmulador&)>& mudanca)
{
    MemoriaDoEmulador nova = CopiaDaMemoria();
    mudanca(nova);

    GravaLog("GravaArqINI");
    Emulacao.NomeArqINI = NomeArqINI();
    GravaLog("ClasstoINI");
    const QStringList conteudo = ClasstoINI(nova);
    if (!Emulacao.QuandoGravarArqINI || !Emulacao.QuandoGravarArqINI(conteudo))
        GravaArqINIEmulador(conteudo);
    Adotar(std::move(nova));
}

/// With what the program may have set on the driver since the last operation.
MemoriaDoEmulador Emulador::CopiaDaMemoria() const
{
    MemoriaDoEmulador copia = memoria_;
    copia.Cupom.Regra = ArredondaItemMFD ? Arredondamento::Abnt : Arredondamento::Truncar;
    copia.Operador = Operador;
    copia.NumSerie = Emulacao.NumSerie;
    return copia;
}

void Emulador::Adotar(MemoriaDoEmulador memoria)
{
    memoria_ = std::move(memoria);
    Operador = memoria_.Operador;
    if (Emulacao.NumSerie.isEmpty())
        Emulacao.NumSerie = memoria_.NumSerie;
    aliquotas_ = memoria_.Aliquotas;
    formasPagamento_ = memoria_.FormasPagamento;
    relatoriosGerenciais_ = memoria_.RelatoriosGerenciais;
    comprovantesNaoFiscais_ = memoria_.ComprovantesNaoFiscais;
}

TVEVaECFEstado Emulador::Estado()
{
    // The memory may not have been read yet, and saving a new state would then wipe the file.
    if (!ativo_)
        return estNaoInicializada;

    TVEVaECFEstado estado = memoria_.Estado;
    if (estado < estLivre)
        estado = estLivre;
    else if (relogio_.DataAtual() > memoria_.Dia.date())
        estado = estado == estBloqueada || estado == estRequerX ? estRequerX : estRequerZ;
    GetEstadoEmulador(estado);
    if (estado != memoria_.Estado)
        Alterar([estado](MemoriaDoEmulador& memoria) { memoria.Estado = estado; });
    GravaLog("GetEstado " + NomeDoEstado(estado));
    return estado;
}

void Emulador::ExigirEstado(std::initializer_list<TVEVaECFEstado> aceitos, const QString& recusa)
{
    if (std::ranges::find(aceitos, Estado()) == aceitos.end())
        throw EVEVaECFErro(recusa);
}

std::optional<QString> Emulador::DadoDaMemoria(Dado dado) const
{
    const auto contador = [](int valor) { return AjustarZeros(valor, 6); };
    const TotaisDoDia& dia = memoria_.Totais;
    switch (dado) {
    case Dado::NumCupom: return contador(memoria_.NumCOO);
    case Dado::NumCCF: return contador(memoria_.NumCCF);
    case Dado::NumGNF: return contador(memoria_.NumGNF);
    case Dado::NumGRG: return contador(memoria_.NumGRG);
    case Dado::NumCDC: return contador(memoria_.NumCDC);
    case Dado::NumCRZ: return contador(memoria_.ReducoesZ);
    case Dado::NumCFC: return contador(dia.CuponsCancelados.Quantidade + dia.CuponsCanceladosEmAberto.Quantidade);
    case Dado::NumGNFC: return contador(dia.CNFCancelados.Quantidade);
    case Dado::NumECF: return AjustarZeros(Emulacao.NumECF, 3);
    case Dado::NumCRO: return AjustarZeros(Emulacao.NumCRO, 3);
    case Dado::NumSerie: return Emulacao.NumSerie;
    case Dado::CNPJ: return Emulacao.CNPJ;
    case Dado::IE: return Emulacao.IE;
    case Dado::IM: return Emulacao.IM;
    case Dado::PAF: return memoria_.PAF;
    case Dado::NumVersao: return "0.9.0a";
    case Dado::NumReducoesZRestantes: return "9999";
    case Dado::UsuarioAtual: return "0001";
    case Dado::SubModeloECF: return "Virtual";
    default: return {};
    }
}

std::optional<Currency> Emulador::TotalDaMemoria(Totalizador totalizador) const
{
    using enum Totalizador;
    const TotaisDoDia& dia = memoria_.Totais;
    switch (totalizador) {
    case Subtotal: return memoria_.Cupom.SubTotal();
    case TotalPago: return memoria_.Cupom.TotalPago();
    case VendaBruta: return dia.VendaBruta;
    case TotalAcrescimos: return dia.TotalAcrescimos;
    case TotalDescontos: return dia.TotalDescontos;
    case TotalCancelamentos: return dia.CuponsCancelados.Total;
    case TotalCancelamentosEmAberto: return dia.CuponsCanceladosEmAberto.Total;
    case TotalCancelamentosOPNF: return dia.CNFCancelados.Total;
    case TotalSubstituicaoTributaria: return memoria_.TotalDe(F1);
    case TotalIsencao: return memoria_.TotalDe(I1);
    case TotalNaoTributado: return memoria_.TotalDe(N1);
    case TotalSubstituicaoTributariaISSQN: return memoria_.TotalDe(FS1);
    case TotalIsencaoISSQN: return memoria_.TotalDe(IS1);
    case TotalNaoTributadoISSQN: return memoria_.TotalDe(NS1);
    default: return {};
    }
}

QString Emulador::LerDado(Dado dado)
{
    const std::optional<QString> valor = DadoDaMemoria(dado);
    if (!valor)
        return TVEVaECFClass::LerDado(dado);
    GravaLog(QString("Get%1: %2").arg(NomeDe(dado), *valor));
    return *valor;
}

Currency Emulador::LerTotal(Totalizador totalizador)
{
    const std::optional<Currency> valor = TotalDaMemoria(totalizador);
    if (!valor)
        return TVEVaECFClass::LerTotal(totalizador);
    const char* nome = totalizador == Totalizador::Subtotal ? "SubTotal" : NomeDe(totalizador);
    GravaLog(QString("Get%1: %2").arg(nome, FormatarDecimal(*valor)));
    return ArredondarMeioPar(*valor);
}

TotalGeral Emulador::GrandeTotal()
{
    GravaLog("GetGrandeTotal: " + memoria_.GrandeTotal.Texto());
    return memoria_.GrandeTotal;
}

QDateTime Emulador::DataHora()
{
    const QDateTime agora = relogio_.Agora();
    GravaLog("GetDataHora: " + FormatarDataHora(agora));
    return agora;
}

QDateTime Emulador::DataMovimento()
{
    GravaLog("GetDataMovimento: " + FormatarDataHora(memoria_.Dia));
    return memoria_.Dia;
}

QDateTime Emulador::DataHoraSB()
{
    const QDateTime gravacao(QDate(2013, 12, 30), QTime(11, 12));
    GravaLog("GetDataHoraSB: " + FormatarDataHora(gravacao));
    return gravacao;
}

bool Emulador::HorarioVerao()
{
    GravaLog("GetHorarioVerao: " + QString::number(memoria_.Verao));
    return memoria_.Verao;
}

bool Emulador::Arredonda()
{
    GravaLog("GetArredonda: " + QString::number(ArredondaItemMFD));
    return ArredondaItemMFD;
}

} // namespace velvora::ecf
