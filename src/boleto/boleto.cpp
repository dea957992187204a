#include "boleto/boleto.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "boleto/cnab/remessa.h"
#include "boleto/cnab/retorno.h"
#include "boleto/motor_de_impressao.h"
#include "dfe/net/mail.h"

#include <QDir>

namespace velvora::boleto {
namespace {

void GerarTransacao(const TVEVaBoleto& boleto, const TVEVaTitulo& titulo, Remessa& remessa)
{
    try {
        if (boleto.LayoutRemessa == c240)
            boleto.Banco->GerarRegistroTransacao240(titulo, remessa);
        else
            boleto.Banco->GerarRegistroTransacao400(titulo, remessa);
    } catch (const ErroDeCampo& erro) {
        throw ErroDeCampo(QString("Título %1 (nosso número %2): %3")
                              .arg(titulo.NumeroDocumento, titulo.NossoNumero(), erro.Mensagem()));
    }
}

// Asks the processor for the cache line at `endereco`, ahead of its use. As an instruction of its own: the compiler
// may drop the builtin, and does here.
void Pedir(const void* endereco)
{
#if defined(__x86_64__) || defined(__i386__)
    asm volatile("prefetcht0 %0" : : "m"(*static_cast<const char*>(endereco)));
#elif defined(__GNUC__)
    __builtin_prefetch(endereco);
#else
    (void)endereco;
#endif
}

// Each cache line that holds a byte from `de` to before `ate`.
void PedirDe(const void* de, const void* ate)
{
    const auto* const fim = static_cast<const char*>(ate);
    for (const char* byte = static_cast<const char*>(de); byte < fim; byte += 64)
        Pedir(byte);
    Pedir(fim - 1);
}

// A long list of titles is far larger than the processor's caches, and each text of a title lies in a block of its
// own: read one by one as the records need them, each would wait for memory in turn. The title is asked for first,
// as it holds where its texts lie, and then the characters of the texts that the banks' records take. What only a
// return fills in, the guarantor's address, which no remittance carries, and the place of payment, which one
// layout alone takes and the titles of a list share, are left where they are.
void PedirTitulo(const TVEVaTitulo& titulo)
{
    const TVEVaSacadoAvalista& avalista = titulo.Sacado.SacadoAvalista;
    PedirDe(&titulo, &avalista.Logradouro);
    PedirDe(&avalista.Fone, &titulo.DataOcorrencia);
    PedirDe(&titulo.Liquidacao + 1, &titulo + 1);
}

void PedirTextos(const TVEVaTitulo& titulo)
{
    const auto pedir = [](const auto&... textos) { (Pedir(textos.constData()), ...); };
    const auto pedirDe = [&](const Participante& participante) {
        pedir(participante.CNPJCPF, participante.Logradouro, participante.Numero, participante.Complemento,
              participante.Bairro, participante.Cidade, participante.UF, participante.CEP);
    };
    pedir(titulo.NumeroDocumento, titulo.SeuNumero, titulo.EspecieDoc, titulo.Instrucao1, titulo.Instrucao2,
          titulo.Carteira(), titulo.NossoNumero(), titulo.CodigoMora(), titulo.Sacado.NomeSacado,
          titulo.Sacado.SacadoAvalista.NomeAvalista, titulo.Sacado.SacadoAvalista.CNPJCPF);
    pedirDe(titulo.Sacado);
}

void GravarRemessa(const TVEVaBoleto& boleto, int numero, const QString& caminho)
{
    const TVEVaBanco& banco = boleto.Banco;
    const bool cnab240 = boleto.LayoutRemessa == c240;
    const std::deque<TVEVaTitulo>& titulos = boleto.ListadeBoletos;

    Remessa remessa(caminho, boleto.LayoutRemessa, banco->NumeroDosArquivosComTresDigitos(), numero, boleto.Agora());
    cnab240 ? banco->GerarRegistroHeader240(remessa) : banco->GerarRegistroHeader400(remessa);
    // The texts two titles ahead, and the title two further: far enough for memory to answer, near enough for the
    // answer to stay in the cache.
    constexpr std::size_t adiante = 2;
    for (std::size_t i = 0; i < std::min(2 * adiante, titulos.size()); ++i)
        PedirTitulo(titulos[i]);
    for (std::size_t i = 0; i < std::min(adiante, titulos.size()); ++i)
        PedirTextos(titulos[i]);
    for (std::size_t i = 0; i < titulos.size(); ++i) {
        if (i + 2 * adiante < titulos.size())
            PedirTitulo(titulos[i + 2 * adiante]);
        if (i + adiante < titulos.size())
            PedirTextos(titulos[i + adiante]);
        GerarTransacao(boleto, titulos[i], remessa);
    }
    cnab240 ? banco->GerarRegistroTrailler240(remessa) : banco->GerarRegistroTrailler400(remessa);
    remessa.Concluir();
}

} // namespace

TVEVaBoleto::~TVEVaBoleto()
{
    SetVEVaBoletoFC(nullptr);
}

TVEVaTitulo& TVEVaBoleto::CriarTituloNaLista()
{
    TVEVaTitulo& titulo = ListadeBoletos.emplace_back(*this);
    // The bank's place of payment is the same text for title after title: one copy of it for them all, rather than
    // one of its own for each in a long list.
    if (ListadeBoletos.size() > 1) {
        const QString& anterior = ListadeBoletos[ListadeBoletos.size() - 2].LocalPagamento;
        if (titulo.LocalPagamento == anterior)
            titulo.LocalPagamento = anterior;
    }
    return titulo;
}

void TVEVaBoleto::ChecarDadosObrigatorios() const
{
    const bool faltaConta = Cedente.Nome.isEmpty() || Cedente.Agencia().isEmpty() || Cedente.Conta().isEmpty();
    const bool faltaDigito = Cedente.AgenciaDigito.isEmpty() || Cedente.ContaDigito.isEmpty();
    if (faltaConta || (faltaDigito && Banco.TipoCobranca() != cobBanestes))
        throw ErroDeBoleto("Informações do Cedente incompletas", {Ajuste::Cedente});
}

void TVEVaBoleto::SetVEVaBoletoFC(TVEVaBoletoFCClass* motor)
{
    if (motor_)
        motor_->boleto_ = nullptr;
    if (motor && motor->boleto_)
        motor->boleto_->motor_ = nullptr;
    motor_ = motor;
    if (motor_)
        motor_->boleto_ = this;
}

TVEVaBoletoFCClass& TVEVaBoleto::ExigirMotor() const
{
    if (!motor_)
        throw ErroDeBoleto("Nenhum componente \"VEVaBoletoFC\" associado");
    return *motor_;
}

void TVEVaBoleto::Imprimir()
{
    TVEVaBoletoFCClass& motor = ExigirMotor();
    if (Banco->Numero == 0)
        throw ErroDeBoleto("Banco não definido, impossivel listar boleto");
    ChecarDadosObrigatorios();
    motor.Imprimir();
}

void TVEVaBoleto::GerarPDF()
{
    TVEVaBoletoFCClass& motor = ExigirMotor();
    ChecarDadosObrigatorios();
    motor.GerarPDF();
}

void TVEVaBoleto::GerarHTML()
{
    TVEVaBoletoFCClass& motor = ExigirMotor();
    ChecarDadosObrigatorios();
    motor.GerarHTML();
}

void TVEVaBoleto::EnviarEmail(const QString& para, const QString& assunto, const QStringList& mensagem, bool enviaPDF,
                              const QStringList& copias, const QStringList& anexos)
{
    if (!MAIL)
        throw ErroDeBoleto("Componente VEVaMail não associado");

    enviaPDF ? GerarPDF() : GerarHTML();
    MAIL->Send({.Para = para,
                .Assunto = assunto,
                .Mensagem = mensagem,
                .CC = copias,
                .Anexos = {},
                .ArquivosAnexos = QStringList{motor_->ArquivoDeSaida(enviaPDF ? fiPDF : fiHTML)} + anexos});
}

QString TVEVaBoleto::GerarRemessa(int numeroRemessa) const
{
    if (ListadeBoletos.empty())
        throw ErroDeBoleto("Lista de Boletos está vazia");
    ChecarDadosObrigatorios();
    if (DirArqRemessa.isEmpty() || !QDir().mkpath(DirArqRemessa))
        throw ErroDeBoleto("Diretório inválido:\n" + DirArqRemessa, {Ajuste::PastaDaRemessa});

    const QString caminho =
        NomeArqRemessa.isEmpty() ? Banco->CalcularNomeArquivoRemessa() : JuntarCaminho(DirArqRemessa, NomeArqRemessa);
    GravarRemessa(*this, numeroRemessa, caminho);
    return caminho;
}

QString TVEVaBoleto::NomeDeRemessaLivre() const
{
    for (QDateTime momento = Agora();; momento = momento.addSecs(1)) {
        const QString nome = FormatarDataHora(momento, u"ddmmyyyyhhnnss") + ".TXT";
        if (!QFileInfo::exists(JuntarCaminho(DirArqRemessa, nome)))
            return nome;
    }
}

void TVEVaBoleto::LerRetorno()
{
    ListadeBoletos.clear();
    if (NomeArqRetorno.isEmpty())
        throw ErroDeBoleto("NomeArqRetorno deve ser informado.");
    const QString caminho = JuntarCaminho(DirArqRetorno, NomeArqRetorno);
    if (!QFileInfo(caminho).isFile())
        throw ErroDeBoleto("Arquivo não encontrado:\n" + caminho);
    LerRetorno(LerArquivo(caminho), caminho);
}

void TVEVaBoleto::LerRetorno(QByteArrayView conteudo)
{
    LerRetorno(conteudo, {});
}

void TVEVaBoleto::LerRetorno(QByteArrayView conteudo, const QString& caminho)
{
    ListadeBoletos.clear();
    Retorno retorno(*this, conteudo, caminho);

    const TVEVaCedente cedenteAnterior = Cedente;
    const TVEVaLayoutRemessa layoutAnterior = std::exchange(LayoutRemessa, retorno.Layout());
    try {
        LayoutRemessa == c240 ? Banco->LerRetorno240(retorno) : Banco->LerRetorno400(retorno);
    } catch (...) {
        // Half a return must not be taken for a whole one.
        ListadeBoletos.clear();
        Cedente = cedenteAnterior;
        LayoutRemessa = layoutAnterior;
        throw;
    }
    NumeroArquivo = retorno.NumeroArquivo;
    DataArquivo = retorno.DataArquivo;
    DataCreditoLanc = retorno.DataCreditoLanc;
}

} // namespace velvora::boleto
