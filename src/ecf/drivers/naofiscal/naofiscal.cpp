// The memory file, the journal, the paper, activation, the derived state and the readings.
#include "ecf/drivers/naofiscal/naofiscal.h"

#include "base/arquivos.h"
#include "base/datas.h"
#include "base/ini.h"
#include "base/numeros.h"
#include "base/texto.h"
#include "ecf/device/device.h"
#include "ecf/ecf.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopedValueRollback>

namespace velvora::ecf {

using NaoFiscal = TVEVaECFNaoFiscal;

// Runs a session of the emulated printer. Activation picks the memory file, loads or creates the
// memory, opens the journal and prints what it still holds. After that a document goes through
// IniciaDocumento, which numbers it and prints the header, and GuardaEImprime, which journals,
// saves, adopts and prints the body. All of this shares memoria_, and Estado, which derives the
// current state from it and the clock, may itself save and replace it. arqINI_ must be set before
// the journal is touched, because the journal's name is built from it.
NaoFiscal::TVEVaECFNaoFiscal(TVEVaECF& dono) : TVEVaECFClass(dono)
{
    modeloStr_ = "NaoFiscal";
    PaginaDeCodigo = 1252;
    ArredondaItemMFD = true;
    identificaConsumidorRodape_ = true;
    numMaxLinhasRodape_ = 0;
    if (device_)
        device_->SetHandShake(hsRTS_CTS);
    // Gives a new memory file a fiscal day that starts now, so that Estado does not see a day
    // already past.
    memoria_.Dia = relogio_.Agora();
}

NaoFiscal::~TVEVaECFNaoFiscal()
{
    // An exception that left a destructor would end the program, so a failed deactivation is
    // swallowed here.
    try {
        Desativar();
    } catch (...) {
        // The port closes with the component in any case.
    }
}

QString NaoFiscal::NomeArqINI() const
{
    if (!nomeArqINI_.isEmpty())
        return nomeArqINI_;
    // The name fixed by the last activation. Ativar empties it first when no name was set, so that
    // the default below is worked out again from the current number.
    if (!arqINI_.isEmpty())
        return arqINI_;
    const QString numero = memoria_.NumECF.isEmpty() ? "001" : memoria_.NumECF;
    return JuntarCaminho(QCoreApplication::applicationDirPath(), "VEVaECF" + numero + ".INI");
}

// Takes effect at the next activation, since arqINI_ stays as it is. The commands and numbers are
// emptied because LerMemoria keeps those already filled, and values of the former file would
// otherwise survive into the new one.
void NaoFiscal::SetNomeArqINI(const QString& nome)
{
    nomeArqINI_ = nome;
    memoria_.Comandos.Gaveta.clear();
    memoria_.Comandos.CorteCompleto.clear();
    memoria_.Comandos.CorteParcial.clear();
    memoria_.NumSerie.clear();
    memoria_.NumECF.clear();
}

QString NaoFiscal::ArqBuffer() const
{
    // The last suffix alone is replaced, so "VEVaECF001.INI" gives "VEVaECF001.BUF" in the same
    // folder.
    const QFileInfo ini(arqINI_);
    return JuntarCaminho(ini.path(), ini.completeBaseName() + ".BUF");
}

void NaoFiscal::Ativar()
{
    // The base class goes first; whatever fails after it is undone by the Desativar in the
    // handler, and the first error is passed on.
    TVEVaECFClass::Ativar();
    try {
        memoria_.NumSerie.clear();
        memoria_.NumECF.clear();
        memoria_.CRO = 1;
        arqINI_ = nomeArqINI_;
        if (arqINI_.isEmpty()) {
            // Tag 0 gives "001" and Tag 12 gives "012". Because the number is filled here, the one
            // in the file does not replace it; with a name set by the caller it stays empty and
            // comes from the file.
            memoria_.NumECF = ZerosEsquerda(std::max(Tag, 1), 3);
            arqINI_ = NomeArqINI();
        }
        LeArqINI();
        if (device_ && device_->IsSerialPort())
            device_->Limpar();
        ChecarProntidao();
        // Comes after LeArqINI and the readiness check, and loads the lines left by a stop into
        // buffer_. They are printed after the reset, so that they come out in the condensed type
        // they were laid out for.
        AbreArquivoBuffer();
        ImprimeString(memoria_.Comandos.Zera + memoria_.Comandos.Condensado);
        if (!buffer_.isEmpty())
            ImprimeBuffer();
    } catch (...) {
        Desativar();
        throw;
    }
}

void NaoFiscal::Desativar()
{
    arqBuf_.close();
    TVEVaECFClass::Desativar();
}

void NaoFiscal::ChecarProntidao()
{
    if (!EmLinha(1))
        throw EVEVaECFErro("Impressora: " + ModeloStr() + " não está pronta.");
}

// The memory file

void NaoFiscal::AvisoLegal()
{
    const QString aviso = "Este Emulador destina-se EXCLUSIVAMENTE para auxiliar no desenvolvimento de aplicativos "
                          "para as impressoras fiscais. \n\n"
                          "Usar o emulador para fins comerciais sem a devida impressão do Cupom Fiscal ou Nota "
                          "Fiscal pode caracterizar crime de Sonegação Fiscal.\n\n"
                          "Continua com o uso do Emulador ?";
    // The callback decides when there is one. With neither a callback nor prompts_ the answer
    // counts as no, and the activation stops.
    const bool continua = OnAvisoLegal ? OnAvisoLegal(aviso) : prompts_ && prompts_->PerguntaConfirmacao(aviso);
    if (!continua)
        throw EVEVaECFErro("Uso indevido do emulador");
}

void NaoFiscal::LeArqINI()
{
    GravaLog("LeArqINI " + arqINI_);
    // The loaded tables may belong to another file, so they are dropped and built again from the
    // new memory when next asked for.
    aliquotas_.reset();
    formasPagamento_.reset();
    comprovantesNaoFiscais_.reset();
    if (QFile::exists(arqINI_)) {
        const Ini ini = Ini::Carregar(arqINI_);
        // A missing key counts as "SIM", so the notice is skipped only when the file says
        // something else.
        if (ini.Ler("Variaveis", "Aviso_Legal", "SIM") == "SIM")
            AvisoLegal();
        memoria_ = LerMemoria(ini, memoria_);
        // Operador lives outside the memory while the driver runs; Gravar puts it back into what
        // is saved.
        Operador = memoria_.Operador;
        return;
    }
    AvisoLegal();
    MemoriaNaoFiscal nova = memoria_;
    // Eight letters and digits, twelve digits of date and time and one space make 21 characters,
    // the width Rodape gives the serial number.
    nova.NumSerie = "VEVA01NF" + FormatarDataHora(relogio_.Agora(), u"ddmmyyhhnnss") + ' ';
    nova.IniciarTabelas();
    // Saved before it is adopted, so a file that cannot be created leaves memoria_ as it was.
    Gravar(nova);
    memoria_ = std::move(nova);
}

void NaoFiscal::Gravar(const MemoriaNaoFiscal& memoria)
{
    MemoriaNaoFiscal comOperador = memoria;
    // The current operator goes into a copy, so that a plain save does not alter the value it was
    // given.
    comOperador.Operador = Operador;
    // Asked before the file is written, because afterwards a new file could no longer be told from
    // an old one, and the hand-edited sections are written for a new one alone.
    const bool existe = QFile::exists(arqINI_);
    Ini ini = Ini::Carregar(arqINI_);
    GravarMemoria(ini, comOperador, !existe);
    ini.Gravar(arqINI_);
}

// The whole value is replaced at the end, so references and iterators into memoria_'s tables do
// not outlast a call.
void NaoFiscal::Alterar(const std::function<void(MemoriaNaoFiscal&)>& mudanca)
{
    MemoriaNaoFiscal nova = memoria_;
    mudanca(nova);
    Gravar(nova);
    memoria_ = std::move(nova);
}

// The journal and the paper

void NaoFiscal::AbreArquivoBuffer()
{
    arqBuf_.close();
    arqBuf_.setFileName(ArqBuffer());
    buffer_.clear();
    if (arqBuf_.exists()) {
        if (!arqBuf_.open(QIODevice::ReadOnly))
            throw EVEVaECFErro("Erro ao posicionar em EOF no arquivo: " + arqBuf_.fileName());
        // "a\r\n\r\nb\r\n" splits into "a\r", "\r", "b\r" and an empty piece. The blank line in
        // the middle is kept, as it belongs to the layout.
        for (QByteArray linha : arqBuf_.readAll().split('\n')) {
            if (linha.endsWith('\r'))
                linha.chop(1);
            buffer_ << linha;
        }
        // Drops the piece after the final line break. An empty file also yields one empty piece,
        // so it ends as an empty buffer_ and nothing is printed.
        if (buffer_.last().isEmpty())
            buffer_.removeLast();
        arqBuf_.close();
    }
    // Opened to append, so that the pending lines stay in the file until ImprimeBuffer has printed
    // them.
    if (!arqBuf_.open(QIODevice::WriteOnly | QIODevice::Append)) {
        arqBuf_.close();
        throw EVEVaECFErro("Erro ao posicionar em EOF no arquivo: " + arqBuf_.fileName());
    }
}

// Leaves the journal empty and open for writing, as GravaBuffer requires. It also clears buffer_,
// so callers fill buffer_ after this call and not before.
void NaoFiscal::ZeraBuffer()
{
    buffer_.clear();
    arqBuf_.close();
    arqBuf_.setFileName(ArqBuffer());
    if (!arqBuf_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErroDeArquivo("Não foi possível criar o arquivo: " + arqBuf_.fileName());
}

void NaoFiscal::GravaBuffer()
{
    QByteArray conteudo;
    for (const QByteArray& linha : buffer_)
        conteudo += linha + "\r\n";
    // A short write counts as a failure, and the flush hands the bytes to the system, so that they
    // outlive a stop of the program before the memory is saved.
    if (!arqBuf_.isOpen() || arqBuf_.write(conteudo) != conteudo.size() || !arqBuf_.flush())
        throw ErroDeArquivo("Erro ao gravar o arquivo: " + arqBuf_.fileName());
}

void NaoFiscal::ImprimeString(const QByteArray& texto)
{
    const bool antes = AguardandoResposta();
    SetAguardandoResposta(true);
    // Puts the former flag back also when the sending or the check below raises.
    const auto restaurar = qScopeGuard([&] { SetAguardandoResposta(antes); });
    if (device_)
        Transmitir(texto);
    Pausar(IntervaloAposComando);
    // A time-out of 0 is raised to 1, so the check gets a positive limit.
    VerEmLinha(std::max(TimeOut(), 1));
}

void NaoFiscal::ImprimeLista(const QByteArrayList& lista)
{
    // Each line is a transmission of its own, with its pause and online check, so a printer that
    // stops is noticed within the document.
    for (const QByteArray& linha : lista)
        ImprimeString(linha + "\r\n");
}

void NaoFiscal::ImprimeBuffer()
{
    // The journal is emptied after the last line has gone out. When printing raises, the file
    // keeps the whole list.
    ImprimeLista(buffer_);
    ZeraBuffer();
}

// These lines are held in buffer_ but not written to the journal file, so a later activation does
// not print them again.
void NaoFiscal::Imprimir(const QByteArrayList& linhas)
{
    ZeraBuffer();
    buffer_ = linhas;
    ImprimeBuffer();
}

void NaoFiscal::IniciaDocumento(MemoriaNaoFiscal& memoria, bool novoDia, const QByteArrayList& linhas)
{
    // A clock behind the start of the fiscal day would date a document before its own day, so it
    // is refused before anything is counted or printed.
    const QDateTime agora = relogio_.Agora();
    if (agora < memoria.Dia)
        throw EVEVaECFErro("Erro ! A Data da Impressora: " + FormatarData(memoria.Dia.date()) +
                           "‚ maior do que a Data atual: " + FormatarData(agora.date()));
    ChecarProntidao();
    // Counted in the caller's copy: after COO 41 the copy holds 42, and 42 is also COOFinal and,
    // on a new day, COOInicial. An error before the save leaves the number unused in memoria_.
    memoria.NumCupom += 1;
    memoria.COOFinal = memoria.NumCupom;
    if (novoDia) {
        memoria.Dia = agora;
        memoria.COOInicial = memoria.NumCupom;
    }
    // The header goes straight to paper and is not journaled; what a later activation prints
    // begins below it.
    ImprimeLista(Cabecalho(memoria));
    GuardaEImprime(memoria, linhas);
}

// Takes over the caller's copy by moving from it, so the caller must not read it afterwards.
void NaoFiscal::GuardaEImprime(MemoriaNaoFiscal& memoria, const QByteArrayList& linhas)
{
    ZeraBuffer();
    buffer_ = linhas;
    GravaBuffer();
    Gravar(memoria);
    memoria_ = std::move(memoria);
    ImprimeBuffer();
}

QByteArrayList NaoFiscal::Cabecalho(const MemoriaNaoFiscal& memoria)
{
    QByteArrayList linhas;
    for (const QString& linha : memoria.Cabecalho)
        linhas << Linhas().Centralizado(Texto(linha));
    // The condensed command travels with the first line. With an empty cliché it is left out.
    if (!linhas.isEmpty())
        linhas.first().prepend(memoria.Comandos.Condensado);
    const QDateTime agora = relogio_.Agora();
    linhas << Linhas().Justificado(Datado(agora, u"dd/mm/yyyy hh:nn:ss") +
                                   "|COO:" + ZerosEsquerda(memoria.NumCupom, 6).toLatin1());
    return linhas;
}

QByteArray NaoFiscal::Datado(const QDateTime& quando, QStringView mascara) const
{
    // One character is added in either case, "V" or a space, so the stamp has the same width in
    // summer and winter.
    return FormatarDataHora(quando, mascara).toLatin1() + (memoria_.Verao ? "V" : " ");
}

QByteArrayList NaoFiscal::Rodape()
{
    const Leiaute l = Linhas();
    QByteArrayList linhas;
    linhas << l.Tracejada();
    // The third argument also cuts, so a longer serial number or operator cannot push the line
    // past its columns.
    linhas << l.Justificado("N.Serie " + Texto(memoria_.NumSerie).leftJustified(21, ' ', true) + "|Maq " +
                            Texto(memoria_.NumECF).leftJustified(3, ' ', true) + "|v0.9.0a");
    linhas << l.Justificado("Oper. " + Texto(Operador).leftJustified(15, ' ', true) + "|" +
                            Datado(relogio_.Agora(), u"dd/mm/yy hh:nn:ss"));
    linhas << l.Centralizado("** N A O   E   C U P O M   F I S C A L **");
    linhas << l.Fechamento();
    for (int i = 0; i < LinhasEntreCupons; ++i)
        linhas << QByteArray();
    return linhas;
}

QByteArray NaoFiscal::Expandido(const QByteArray& texto, bool justificado) const
{
    // The line is laid out for the columns that fit in expanded type, not for memoria_.Colunas,
    // and the closing command returns to normal type.
    const Leiaute largo{ColunasExpandido(memoria_.Colunas, memoria_.Comandos.ExpandidoUmaLinha)};
    return memoria_.Comandos.ExpandidoUmaLinha + (justificado ? largo.Justificado(texto) : largo.Centralizado(texto)) +
           memoria_.Comandos.FimExpandido;
}

QByteArray NaoFiscal::Valor(QStringView mascara, Currency valor) const
{
    return FormatarNumero(mascara, valor).toLatin1();
}

QByteArray NaoFiscal::EnviaComando_ECF(const QByteArray& cmd)
{
    QByteArray enviado;
    for (const QByteArray& linha : Linhas().Quebrado(cmd))
        enviado += linha + '\n';
    ImprimeString(enviado);
    // Set after the sending, so a failed command does not appear as sent. A plain printer gives no
    // answer, and the text sent is returned in its place.
    ComandoEnviado = enviado;
    return enviado;
}

// State and readings

TVEVaECFEstado NaoFiscal::Estado()
{
    if (!ativo_)
        return estNaoInicializada;
    TVEVaECFEstado estado = memoria_.Estado;
    const bool outroDia = relogio_.DataAtual() > memoria_.Dia.date();
    // With the fiscal day on the 10th and the clock on the 11th, a free printer or an open
    // document turns into estRequerZ. One blocked by a reduction on the 10th turns into estRequerX
    // in the next test instead.
    if (estado != estNaoInicializada && estado != estDesconhecido && outroDia && estado != estBloqueada &&
        estado != estRequerX)
        estado = estRequerZ;
    if (estado == estBloqueada && outroDia)
        estado = estRequerX;
    if (estado == estNaoInicializada || estado == estDesconhecido)
        estado = estLivre;
    // Saves just on a change, so that polling the state does not rewrite the file. Callers must
    // expect a write error here too.
    if (estado != memoria_.Estado)
        Alterar([estado](MemoriaNaoFiscal& memoria) { memoria.Estado = estado; });
    estado_ = estado;
    return estado;
}

QString NaoFiscal::LerDado(Dado dado)
{
    switch (dado) {
    case Dado::NumCupom: return ZerosEsquerda(memoria_.NumCupom, 6);
    case Dado::NumGNF: return ZerosEsquerda(memoria_.NumGNF, 6);
    case Dado::NumGRG: return ZerosEsquerda(memoria_.NumGRG, 6);
    case Dado::NumCDC: return ZerosEsquerda(memoria_.NumCDC, 6);
    case Dado::NumCCF: return ZerosEsquerda(memoria_.NumCCF, 6);
    case Dado::NumCRO: return ZerosEsquerda(memoria_.CRO, 3);
    case Dado::NumCRZ: return ZerosEsquerda(memoria_.ReducoesZ, 4);
    case Dado::NumCOOInicial: return ZerosEsquerda(memoria_.COOInicial, 6);
    case Dado::NumECF: return memoria_.NumECF;
    case Dado::NumSerie: return memoria_.NumSerie;
    case Dado::IE: return memoria_.IE;
    case Dado::CNPJ: return memoria_.CNPJ;
    case Dado::PAF: return memoria_.PAF;
    case Dado::IM: return memoria_.IM;
    case Dado::UsuarioAtual: return "0001";
    case Dado::SubModeloECF: return "BETA";
    case Dado::NumVersao: return "0.9.0a";
    case Dado::Cliche: {
        QString cliche;
        for (const QString& linha : memoria_.Cabecalho)
            cliche += AjustarDireita(linha, memoria_.Colunas) + "\r\n";
        return cliche;
    }
    default: return TVEVaECFClass::LerDado(dado);
    }
}

Currency NaoFiscal::LerTotal(Totalizador totalizador)
{
    // Positions follow the fixed order "FF", "NN", "II", hence 1 for not taxed and 2 for exempt. A
    // table too short gives zero.
    const auto diaDaAliquota = [&](std::size_t posicao) {
        return posicao < memoria_.Aliquotas.size() ? memoria_.Aliquotas[posicao].TotalDia : Currency();
    };
    switch (totalizador) {
    case Totalizador::Subtotal: return memoria_.SubTotal;
    case Totalizador::TotalPago: return memoria_.TotalPago;
    case Totalizador::VendaBruta: return memoria_.VendaBruta;
    case Totalizador::TotalSubstituicaoTributaria: return diaDaAliquota(0);
    case Totalizador::TotalNaoTributado: return diaDaAliquota(1);
    case Totalizador::TotalIsencao: return diaDaAliquota(2);
    case Totalizador::TotalCancelamentos: return memoria_.CuponsCanceladosTotal;
    default: return TVEVaECFClass::LerTotal(totalizador);
    }
}

QDateTime NaoFiscal::DataHoraSB()
{
    return LerDataHora(u"19072004080700", u"ddmmyyyyhhnnss");
}

} // namespace velvora::ecf
