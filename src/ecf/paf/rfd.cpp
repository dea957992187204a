// The RFD writer's folders, control file, activation and change of day.
#include "ecf/paf/rfd.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/ini.h"
#include "ecf/ecf.h"
#include "ecf/kit/tentativas.h"
#include "ecf/paf/rfd_linha.h"

#include <QCoreApplication>
#include <QDir>

namespace velvora::ecf {
namespace {

constexpr const char* secaoDoECF = "ECF";
constexpr const char* secaoDoContribuinte = "CONTRIBUINTE";

/// The end of the serial number, as an 8.3 name.
QString PastaDaSerie(const QString& numSerie)
{
    QString nome = numSerie.right(11);
    if (nome.size() > 8)
        nome.insert(8, '.');
    return NomeSeguro(nome);
}

/// An absent moment is written as a hint of the form to fill in.
QString TextoDoMomento(const QDateTime& momento)
{
    return momento.isValid() ? FormatarDataHora(momento, mascaraDataHoraRFD) : "YYYYMMDDhhmmss";
}

QDateTime MomentoDoTexto(const QString& texto)
{
    return texto.size() > 8 ? LerDataHora(texto, mascaraDataHoraRFD) : LerData(texto, mascaraDataRFD).startOfDay();
}

QString Quando(bool falta, const QString& texto)
{
    return falta ? texto : QString();
}

QString FaltasDoContribuinte(const ControleRFD& controle)
{
    const QString faltas = Quando(controle.CONT_RazaoSocial.isEmpty(), "Razão Social, ") +
                           Quando(controle.CONT_CNPJ.isEmpty(), "CNPJ, ") +
                           Quando(controle.CONT_Endereco.isEmpty(), "Endereço, ");
    return faltas +
           Quando(!faltas.isEmpty(),
                  "\r\ndo Contribuinte, não definido(s).\r\n(Obtenha esses dados no Cabeçalho da Leitura X)\r\n\r\n");
}

QString FaltasDoUsuario(const ControleRFD& controle)
{
    const QString faltas = Quando(controle.CONT_NumUsuario <= 0, "Numero de Usuário, \r\n") +
                           Quando(!controle.CONT_DataHoraCadastro.isValid(), "Data/Hora do Cadastro, \r\n") +
                           Quando(controle.CONT_CROCadastro < 0, "CRO no momento do Cadastro, \r\n");
    return faltas +
           Quando(
               !faltas.isEmpty(),
               "do Usuário atual do ECF, não definido(s).\r\n(Obtenha esses dados a partir de uma Leitura da Memória Fiscal)");
}

} // namespace

QString IdentificadorRFD(const QString& texto)
{
    return texto.trimmed().left(3).toUpper();
}

TVEVaECF& TVEVaRFD::Impressora() const
{
    if (!ECF())
        throw Erro("VEVaRFD não está associado a VEVaECF");
    return *ECF();
}

QDateTime TVEVaRFD::Agora() const
{
    return Impressora().RelogioEmUso().Agora();
}

QString TVEVaRFD::DirRFD() const
{
    return dirRFD_.isEmpty() ? JuntarCaminho(QCoreApplication::applicationDirPath(), "RFD") : dirRFD_;
}

void TVEVaRFD::SetDirRFD(const QString& pasta)
{
    const QString nova = SemSeparadorFinal(pasta);
    if (nova != dirRFD_ && ativo_)
        throw Erro("DirRFD não pode ser modificado com o VEVaRFD Ativo");
    dirRFD_ = nova;
}

QString TVEVaRFD::NaPastaDoECF(const QString& nome) const
{
    return dirECF_.isEmpty() ? QString() : JuntarCaminho(dirECF_, nome);
}

QString TVEVaRFD::PastaDoMes(QDate dia) const
{
    return NaPastaDoECF(FormatarData(dia, u"yyyymm"));
}

QString TVEVaRFD::NoLog(const QString& nome) const
{
    if (dirECF_.isEmpty())
        throw Erro("VEVaRFD não está Ativo");
    return JuntarCaminho(DirECFLog(), nome);
}

QString TVEVaRFD::NomeArqRFD(QDate dia) const
{
    return dirECF_.isEmpty() ? QString() : JuntarCaminho(PastaDoMes(dia), NomeArqCAT52(ECF_RFDID, numSerie_, dia));
}

QString TVEVaRFD::ArqReducaoZ() const
{
    return dirECF_.isEmpty() ? QString() : JuntarCaminho(DirECFMes(), "rz" + FormatarData(diaMov_, u"yymmdd") + ".ini");
}

QString TVEVaRFD::ArqRFDID() const
{
    return JuntarCaminho(DirRFD(), "rfdid.ini");
}

void TVEVaRFD::GarantirPasta(const QString& pasta)
{
    if (!QDir().mkpath(pasta))
        throw EVEVaRFDDirInvalido("Erro ao criar o diretório: " + pasta);
}

void TVEVaRFD::Ativar()
{
    if (ativo_)
        return;
    Desativar();
    GarantirPasta(DirRFD());
    CriarArqRFDID(ArqRFDID());
    if (!Impressora().Ativo())
        throw Erro("VEVaECF associado a VEVaRFD não está Ativo");

    numSerie_ = Impressora().NumSerie().trimmed();
    dirECF_ = JuntarCaminho(DirRFD(), PastaDaSerie(numSerie_));
    GarantirPasta(dirECF_);
    GarantirPasta(DirECFLog());
    cupom_ = TVEVaRFDCupom::LerArqINI(NoLog("cupom.ini"), Agora().date());
    CarregarControle();
    VerificaTrocaDia();
    ativo_ = true;
}

void TVEVaRFD::CarregarControle()
{
    TVEVaECF& ecf = Impressora();
    const int CRO = ecf.LerContador(Dado::NumCRO);
    if (QFile::exists(ArqINI())) {
        LerINI();
        ECF_CROAtual = CRO != 0 ? CRO : ECF_CROAtual;
        return;
    }
    if (ecf.Modelo() != ecfSchalter) {
        CONT_CNPJ = ecf.CNPJ();
        CONT_IE = ecf.IE();
    }
    ECF_CROAtual = CRO;
    ECF_RFDID = ecf.RFDID();
    const QDate movimento = ecf.DataMovimento().date();
    diaMov_ = movimento.isValid() ? movimento : Agora().date();
    GravarINI();
}

void TVEVaRFD::Desativar()
{
    static_cast<ControleRFD&>(*this) = {};
    ativo_ = false;
    dirECF_.clear();
    numSerie_.clear();
    diaMov_ = {};
}

void TVEVaRFD::LerINI()
{
    if (!QFile::exists(ArqINI()))
        throw Erro("Arquivo: " + ArqINI() + " não encontrado.");
    const Ini ini = Ini::Carregar(ArqINI());
    const QDate dia = MomentoDoTexto(ini.Ler(secaoDoECF, "DiaMov")).date();
    diaMov_ = dia.isValid() ? dia : QFileInfo(ArqINI()).lastModified().date();
    ECF_CROAtual = int(ini.LerInteiro(secaoDoECF, "CROAtual"));
    ECF_RFDID = ini.Ler(secaoDoECF, "RFDID");
    AtoCotepe = ini.Ler(secaoDoECF, "VersaoAtoCotepe", ControleRFD().AtoCotepe);
    ECF_DataHoraSwBasico = MomentoDoTexto(ini.Ler(secaoDoECF, "DataHoraSwBasico"));

    CONT_RazaoSocial = ini.Ler(secaoDoContribuinte, "Nome");
    CONT_CNPJ = ini.Ler(secaoDoContribuinte, "CNPJ");
    CONT_IE = ini.Ler(secaoDoContribuinte, "IE");
    CONT_Endereco = ini.Ler(secaoDoContribuinte, "Endereco");
    CONT_NumUsuario = int(ini.LerInteiro(secaoDoContribuinte, "NumUsuario", -1));
    CONT_DataHoraCadastro = MomentoDoTexto(ini.Ler(secaoDoContribuinte, "DataHoraCadastro"));
    CONT_CROCadastro = int(ini.LerInteiro(secaoDoContribuinte, "CROCadastro", -1));
    const QString totalGeral = ini.Ler(secaoDoContribuinte, "GTCadastro");
    CONT_GTCadastro = totalGeral.startsWith('-') ? std::nullopt : TotalGeral::DeTexto(totalGeral);
}

void TVEVaRFD::GravarINI() const
{
    Ini ini = Ini::Carregar(ArqINI());
    ini.Escrever(secaoDoECF, "DiaMov", FormatarData(diaMov_, mascaraDataRFD));
    ini.EscreverInteiro(secaoDoECF, "CROAtual", ECF_CROAtual);
    ini.Escrever(secaoDoECF, "RFDID", ECF_RFDID + ' ');
    ini.Escrever(secaoDoECF, "VersaoAtoCotepe", AtoCotepe);
    ini.Escrever(secaoDoECF, "DataHoraSwBasico", TextoDoMomento(ECF_DataHoraSwBasico));

    ini.Escrever(secaoDoContribuinte, "Nome", CONT_RazaoSocial + ' ');
    ini.Escrever(secaoDoContribuinte, "CNPJ", CONT_CNPJ + ' ');
    ini.Escrever(secaoDoContribuinte, "IE", CONT_IE + ' ');
    ini.Escrever(secaoDoContribuinte, "Endereco", CONT_Endereco + ' ');
    ini.EscreverInteiro(secaoDoContribuinte, "NumUsuario", CONT_NumUsuario);
    ini.Escrever(secaoDoContribuinte, "DataHoraCadastro", TextoDoMomento(CONT_DataHoraCadastro));
    ini.EscreverInteiro(secaoDoContribuinte, "CROCadastro", CONT_CROCadastro);
    ini.Escrever(secaoDoContribuinte, "GTCadastro", CONT_GTCadastro ? CONT_GTCadastro->Texto() : "-1");
    ini.Gravar(ArqINI(), Acesso::Normal, PaginaDeCodigo::Windows1252);
}

QString TVEVaRFD::AchaRFDID(const QString& RFDID) const
{
    const QString codigo = RFDID.trimmed();
    if (codigo.size() < 2)
        return {};
    GarantirPasta(DirRFD());
    CriarArqRFDID(ArqRFDID());
    const Ini tabela = Ini::Carregar(ArqRFDID());
    const QString modelo = codigo.size() > 2 ? tabela.Ler("Modelos", codigo.left(3)) : QString();
    return tabela.Ler("Marcas", codigo.left(2)) + Quando(!modelo.isEmpty(), " | " + modelo);
}

QString TVEVaRFD::FaltasDoIdentificador() const
{
    const QString achado = AchaRFDID(ECF_RFDID);
    QString faltas;
    if (!achado.contains('|')) {
        faltas = "RFDID (" + ECF_RFDID + (achado.isEmpty() ? ") não encontrado." : ") não especifica o modelo.") +
                 "\r\nConsulte o arquivo:\r\n" + ArqRFDID() + "\r\n";
    }
    faltas += Quando(ECF_CROAtual == 0, "CRO Atual do ECF, não definido \r\n");
    return faltas + Quando(!faltas.isEmpty(), "\r\n");
}

void TVEVaRFD::VerificaParametros()
{
    if (!ativo_)
        throw Erro("VEVaRFD não está Ativo");
    if (!Impressora().Ativo())
        throw Erro("VEVaECF não está Ativo");
    if (IgnoraEcfMfd && Impressora().MFD())
        throw Erro("ECFs com MFD devem gerar arquivo conforme CAT 17/04");
    if (SH_CNPJ.isEmpty() || SH_NomeAplicativo.isEmpty() || SH_RazaoSocial.isEmpty() || SH_VersaoAplicativo.isEmpty())
        throw EVEVaRFDSH_Invalido(
            "Dados da Software House incompletos. \r\n\r\nFavor informar ao VEVaRFD os campos: \r\n"
            "SH_RazaoSocial, SH_CNPJ, \r\nSH_NomeAplicativo, SH_VersaoAplicativo");
    const QString faltas = (FaltasDoIdentificador() + FaltasDoContribuinte(*this) + FaltasDoUsuario(*this)).trimmed();
    if (!faltas.isEmpty())
        throw EVEVaRFDINIIncompleto("Arquivo \"VEVaRFD.ini\" não configurado corretamente\r\n" + ArqINI() + "\r\n\r\n" +
                                    faltas);
}

void TVEVaRFD::VerificaTrocaDiaSeAtrasado()
{
    if (Agora().date() > diaMov_)
        VerificaTrocaDia();
}

void TVEVaRFD::VerificaTrocaDia()
{
    QDate movimento;
    Tentar([&] { movimento = Impressora().DataMovimento().date(); });
    MudarDiaPara(movimento.isValid() ? movimento : diaMov_);
}

void TVEVaRFD::MudarDiaPara(QDate dia)
{
    if (dia != diaMov_) {
        if (!QFile::exists(ArqRFD())) {
            if (!QFile::exists(ArqReducaoZ()))
                GravarDadosUltimaReducaoZ();
            GerarArqRFD();
        }
        diaMov_ = dia;
        GravarINI();
    }
    GarantirPasta(DirECFMes());
}

void TVEVaRFD::GravarDadosUltimaReducaoZ()
{
    Ini reducao;
    Tentar([&] { reducao = Ini::DeTexto(Impressora().DadosUltimaReducaoZ()); });
    if (reducao.Ler(secaoDoECF, "DataMovimento") != FormatarData(diaMov_, u"dd/mm/yy"))
        return;
    reducao.Escrever(secaoDoECF, "DataHoraEmissao", TextoDoMomento(Agora()));
    GarantirPasta(DirECFMes());
    reducao.Gravar(ArqReducaoZ(), Acesso::Normal, PaginaDeCodigo::Windows1252);
}

} // namespace velvora::ecf
